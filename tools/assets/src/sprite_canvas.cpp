// Composing sprites: runs the commands of a sprite file on a character canvas.
#include "sprite_canvas.h"

#include "sprite_text.h"
#include "text_input.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Shared by one drawSprite call and every nested placement: the directory and palette are
// references to the caller's, and openSprites is the stack of sprites being drawn, pushed and
// popped by drawNamed.
struct DrawContext {
    const std::string& spriteDir;
    const Palette& palette;
    std::vector<std::string> openSprites; // guards against a sprite placing itself
};

CharCanvas drawNamed(const std::string& name, DrawContext& context);

CharCanvas blankCanvas(int width, int height) {
    CharCanvas canvas;
    canvas.width = width;
    canvas.height = height;
    // Every cell starts as '.', so commands draw over transparency.
    canvas.cells.assign(static_cast<std::size_t>(width * height), transparentCell);
    return canvas;
}

bool isInside(const CharCanvas& canvas, int x, int y) {
    return x >= 0 && y >= 0 && x < canvas.width && y < canvas.height;
}

// There is no bounds check here, so callers test isInside or clip their loops to the canvas first.
void setCell(CharCanvas& canvas, int x, int y, char cell) {
    canvas.cells[static_cast<std::size_t>(y * canvas.width + x)] = cell;
}

[[noreturn]] void failAt(const SpriteSource& source, const SpriteCommand& command,
                         const std::string& reason) {
    throw std::runtime_error(source.path + ":" + std::to_string(command.line) + ": " + reason);
}

// Positions, sizes and scales stay far below where sums and products of them
// could overflow an int; no canvas is larger than 4096 cells a side anyway.
constexpr int largestNumber = 65536;

int wordAsInt(const SpriteSource& source, const SpriteCommand& command, std::size_t index) {
    const std::string& word = command.words[index];
    const auto value = parseWholeNumber(word);
    if (!value)
        failAt(source, command, "not a number: " + word);
    if (*value < -largestNumber || *value > largestNumber)
        failAt(source, command, "number out of range: " + word);
    return *value;
}

char wordAsCell(const SpriteSource& source, const SpriteCommand& command, std::size_t index,
                const Palette& palette) {
    const std::string& word = command.words[index];
    // Only single characters found in the palette pass. Since loadPalette refuses '.', it can
    // never be a fill, outline or shadow colour.
    if (word.size() != 1 || palette.count(word[0]) == 0)
        failAt(source, command, "not a palette character: " + word);
    return word[0];
}

// Pastes `piece` at (left, top), blowing every cell up to scale x scale;
// transparent cells and cells beyond the canvas edge are skipped. Only the
// part over the canvas is visited, so a huge scale costs no time.
void paste(CharCanvas& canvas, const CharCanvas& piece, int left, int top, int scale,
           bool mirrored) {
    // endX and endY are measured from the piece's origin, so the clip works for any left and top,
    // and x and y start at the first column and row that lie on the canvas. With scale 2 and left
    // -1, x starts at 1, which maps to piece column 0, or to column width - 1 when mirrored.
    const int endY = std::min(piece.height * scale, canvas.height - top);
    const int endX = std::min(piece.width * scale, canvas.width - left);
    for (int y = std::max(0, -top); y < endY; ++y) {
        for (int x = std::max(0, -left); x < endX; ++x) {
            const int sourceX = mirrored ? piece.width - 1 - x / scale : x / scale;
            const char cell = piece.at(sourceX, y / scale);
            if (cell != transparentCell)
                setCell(canvas, left + x, top + y, cell);
        }
    }
}

void runRows(CharCanvas& canvas, const SpriteSource& source, const SpriteCommand& command,
             const Palette& palette) {
    const int left = wordAsInt(source, command, 0);
    const int top = wordAsInt(source, command, 1);
    // Unlike paste, rows do not clip: any drawn character beyond the canvas is an error, while '.'
    // cells are skipped wherever they fall.
    for (std::size_t row = 0; row < command.rows.size(); ++row) {
        const std::string& line = command.rows[row];
        for (std::size_t column = 0; column < line.size(); ++column) {
            const char cell = line[column];
            if (cell == transparentCell)
                continue;
            if (palette.count(cell) == 0)
                failAt(source, command, std::string("not a palette character: ") + cell);
            const int x = left + static_cast<int>(column);
            const int y = top + static_cast<int>(row);
            if (!isInside(canvas, x, y))
                failAt(source, command, "a row leaves the canvas");
            setCell(canvas, x, y, cell);
        }
    }
}

void runTile(CharCanvas& canvas, const SpriteSource& source, const SpriteCommand& command,
             const CharCanvas& piece) {
    // The words are piece name, left, top, width and height, and right and bottom are exclusive.
    const int left = wordAsInt(source, command, 1);
    const int top = wordAsInt(source, command, 2);
    const int right = left + wordAsInt(source, command, 3);
    const int bottom = top + wordAsInt(source, command, 4);
    // The copies of the piece lie side by side from (left, top): a cell of
    // the rectangle shows the piece's cell at its offset modulo the piece.
    for (int y = std::max(top, 0); y < std::min(bottom, canvas.height); ++y) {
        for (int x = std::max(left, 0); x < std::min(right, canvas.width); ++x) {
            // x and y never start below left and top, so the offsets are never negative. For
            // example, with a piece 4 wide and left -2, canvas column 0 shows piece column 2.
            const char cell = piece.at((x - left) % piece.width, (y - top) % piece.height);
            if (cell != transparentCell)
                setCell(canvas, x, y, cell);
        }
    }
}

// Only the four side neighbours count, so the outline never fills a cell that is touched only at a
// corner.
bool touchesDrawnCell(const CharCanvas& canvas, int x, int y) {
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& step : steps) {
        const int nx = x + step[0];
        const int ny = y + step[1];
        if (isInside(canvas, nx, ny) && canvas.at(nx, ny) != transparentCell)
            return true;
    }
    return false;
}

void runOutline(CharCanvas& canvas, char colour) {
    // The copy is read while the canvas is written, so freshly drawn outline cells do not grow the
    // outline further; the ring stays one cell wide.
    const CharCanvas before = canvas;
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x)
            if (before.at(x, y) == transparentCell && touchesDrawnCell(before, x, y))
                setCell(canvas, x, y, colour);
}

void runShadow(CharCanvas& canvas, char colour, int dx, int dy) {
    // Reading from the copy casts each cell's shadow once instead of chaining it along. With dx 1
    // and dy 1, a drawn cell at (2, 3) colours (3, 4) if that cell was transparent.
    const CharCanvas before = canvas;
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            const int fromX = x - dx;
            const int fromY = y - dy;
            const bool shadowed =
                isInside(before, fromX, fromY) && before.at(fromX, fromY) != transparentCell;
            if (shadowed && before.at(x, y) == transparentCell)
                setCell(canvas, x, y, colour);
        }
    }
}

void runCommand(CharCanvas& canvas, const SpriteSource& source, const SpriteCommand& command,
                DrawContext& context) {
    // A command name that matches none of these branches leaves the canvas unchanged.
    const std::string& name = command.name;
    if (name == "fill") {
        const char colour = wordAsCell(source, command, 0, context.palette);
        std::fill(canvas.cells.begin(), canvas.cells.end(), colour);
    } else if (name == "rows") {
        runRows(canvas, source, command, context.palette);
    } else if (name == "place" || name == "mirror") {
        // The piece is drawn in full, nested sprites included, before the position words are read.
        // The words are name, left, top and an optional scale, which defaults to 1.
        const CharCanvas piece = drawNamed(command.words[0], context);
        const int scale = command.words.size() > 3 ? wordAsInt(source, command, 3) : 1;
        if (scale < 1)
            failAt(source, command, "scale must be at least 1");
        paste(canvas, piece, wordAsInt(source, command, 1), wordAsInt(source, command, 2), scale,
              name == "mirror");
    } else if (name == "tile") {
        runTile(canvas, source, command, drawNamed(command.words[0], context));
    } else if (name == "outline") {
        runOutline(canvas, wordAsCell(source, command, 0, context.palette));
    } else if (name == "shadow") {
        runShadow(canvas, wordAsCell(source, command, 0, context.palette),
                  wordAsInt(source, command, 1), wordAsInt(source, command, 2));
    }
}

CharCanvas drawNamed(const std::string& name, DrawContext& context) {
    auto& open = context.openSprites;
    // A name already on the stack means the sprite places itself, either directly or through
    // others. The same sprite may still be placed many times side by side.
    if (std::find(open.begin(), open.end(), name) != open.end())
        throw std::runtime_error("sprite " + name + " places itself");
    open.push_back(name);
    // Each placement loads and draws the named file afresh, and nothing is cached between
    // placements.
    const SpriteSource source = loadSpriteFile(context.spriteDir + "/" + name + ".txt");
    CharCanvas canvas = blankCanvas(source.width, source.height);
    for (const SpriteCommand& command : source.commands)
        runCommand(canvas, source, command, context);
    // The name is popped only after success. On an error the stack is left as it is, but the throw
    // abandons the whole context.
    open.pop_back();
    return canvas;
}

} // namespace

CharCanvas drawSprite(const std::string& name, const std::string& spriteDir,
                      const Palette& palette) {
    // Each call gets a fresh context, so the open stack starts empty.
    DrawContext context{spriteDir, palette, {}};
    return drawNamed(name, context);
}
