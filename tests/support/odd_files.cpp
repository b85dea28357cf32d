// odd_files.cpp -- pipes, device links and oversized files for the tests.
#include "support/odd_files.h"

#include <fstream>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

bool haveOddFiles() {
#if defined(__unix__) || defined(__APPLE__)
    return fs::exists("/dev/zero");
#else
    return false;
#endif
}

void makePipe(const fs::path& path) {
#if defined(__unix__) || defined(__APPLE__)
    fs::create_directories(path.parent_path());
    if (mkfifo(path.c_str(), 0600) != 0)
        throw std::runtime_error("cannot make a pipe at " + path.string());
#else
    throw std::runtime_error("no pipes here: " + path.string());
#endif
}

void linkToEndlessDevice(const fs::path& path) {
    fs::create_directories(path.parent_path());
    fs::create_symlink("/dev/zero", path);
}

void writeBlankLines(const fs::path& path, std::uintmax_t bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    const std::string chunk(64 * 1024, '\n');
    for (std::uintmax_t left = bytes; left > 0;) {
        const std::uintmax_t part = left < chunk.size() ? left : chunk.size();
        out.write(chunk.data(), static_cast<std::streamsize>(part));
        left -= part;
    }
}

namespace {

/// A reader waiting in open() or read() on the pipe gets a writer that
/// leaves at once, so it sees the end of the file.
void releasePipe(const fs::path& pipe) {
#if defined(__unix__) || defined(__APPLE__)
    const int writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0)
        close(writer);
#else
    (void)pipe;
#endif
}

} // namespace

bool finishesWithin(const std::function<void()>& work, const fs::path& pipe,
                    std::chrono::seconds limit) {
    std::packaged_task<void()> task(work);
    std::future<void> done = task.get_future();
    std::thread worker(std::move(task));
    const bool inTime = done.wait_for(limit) == std::future_status::ready;
    while (done.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready)
        releasePipe(pipe);
    worker.join();
    done.get(); // an exception of `work` reaches the test
    return inTime;
}
