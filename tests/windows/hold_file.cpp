// hold_file.cpp -- holds a file open as another Windows program can: others
// may delete or replace it but not read it. For the tests under Wine.
// Usage: windows_hold_file FILE UNTIL   (prints "held" once it holds FILE,
// lets it go when a file named UNTIL appears)
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: windows_hold_file FILE UNTIL\n");
        return 2;
    }
    // FILE_SHARE_DELETE only: a reader gets a sharing violation, while a
    // rename over the file is still allowed, so a save that ignored the
    // failed read would replace it.
    HANDLE file = CreateFileA(argv[1], GENERIC_READ, FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "windows_hold_file: cannot open %s (error %lu)\n", argv[1],
                     GetLastError());
        return 1;
    }
    std::printf("held\n");
    std::fflush(stdout);
    std::error_code error;
    while (!std::filesystem::exists(argv[2], error))
        Sleep(50);
    CloseHandle(file);
    return 0;
}
