#include "pc/machine/machine.h"

namespace kv::pc {

namespace {

std::filesystem::path printerSinkOf(const MachineConfig& config) {
    return config.printerSink.empty() ? config.directory / "LPT1.PRN" : config.printerSink;
}

// Extended keys have code 0, so they are never printable.
bool isPrintable(const Key& key) { return key.code >= 32; }

bool isArrow(const Key& key) {
    if (!key.isExtended()) return false;
    switch (key.scan) {
        case scan::kUp:
        case scan::kDown:
        case scan::kLeft:
        case scan::kRight: return true;
        default: return false;
    }
}

}  // namespace

Machine::Machine(const MachineConfig& config, FrontEnd& frontEnd)
    : display(config.mode),
      graphics(display),
      text(display),
      files(config.directory, config.drives),
      printer(printerSinkOf(config)),
      frontEnd_(frontEnd) {
    files.setShippedFolder(config.shippedFolder);
}

std::optional<Key> Machine::pollKey() {
    frontEnd_.pump(*this);
    return keyboard.poll();
}

std::optional<Key> Machine::pollBreakKey() {
    frontEnd_.offerBreakKey(*this);
    return keyboard.poll();
}

Key Machine::readKey() {
    for (;;) {
        if (const std::optional<Key> key = keyboard.poll()) return *key;
        frontEnd_.idle(*this);
    }
}

EditedLine Machine::editLine(const LineEdit& edit) {
    std::string line = edit.typed;
    // A character printed into the last column leaves the cursor on it until the next one
    // wraps, so the last echoed character is either under the cursor or just before it.
    bool lastUnderCursor = false;
    for (;;) {
        const Key key = edit.asTyped ? edit.asTyped(readKey()) : readKey();
        if (key.code == kEnter) return {line, EditedLine::End::kEnter};
        if (edit.arrowEnds && isArrow(key)) return {line, EditedLine::End::kArrow};
        if (edit.escEnds && key.code == kEsc) return {line, EditedLine::End::kEsc};
        if (key.code == kBackspace) {
            if (!line.empty()) {
                line.pop_back();
                eraseLastEcho(lastUnderCursor);
                lastUnderCursor = false;
            }
        } else if (isPrintable(key) && line.size() < edit.maxLength) {
            line.push_back(static_cast<char>(key.code));
            const int row = text.cursorRow();
            const int column = text.cursorColumn();
            text.print(line.substr(line.size() - 1));
            lastUnderCursor = text.cursorRow() == row && text.cursorColumn() == column;
        }
    }
}

void Machine::eraseLastEcho(bool underCursor) {
    int row = text.cursorRow();
    int column = text.cursorColumn();
    if (!underCursor) {
        if (column > 1) {
            --column;
        } else {
            // The echo wrapped onto this row, so the character to take back ends the row above.
            if (row == 1) return;
            --row;
            column = text.columns();
        }
    }
    text.putChar(row, column, ' ', text.colour());
    text.locate(row, column);
}

void Machine::tone(double frequency, double ticks) { frontEnd_.tone(frequency, ticks); }

void Machine::wait(double seconds) { frontEnd_.wait(*this, seconds); }

}  // namespace kv::pc
