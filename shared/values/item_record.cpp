#include "shared/values/item_record.h"

namespace kv {

namespace {

constexpr char kEndOfFile = 26;

class RecordReader {
public:
    explicit RecordReader(std::string_view record)
        : record_(record.substr(0, record.find(kEndOfFile))) {}

    std::vector<RecordItem> items() {
        std::vector<RecordItem> items;
        bool afterComma = false;
        for (;;) {
            skipBlanks();
            if (atEnd()) {
                if (afterComma) items.push_back({});
                return items;
            }
            if (atLineEnd() && !afterComma) {
                skipLineEnd();
                continue;
            }
            items.push_back(peek() == '"' ? quoted() : unquoted());
            afterComma = takeSeparator();
        }
    }

private:
    bool atEnd() const { return position_ >= record_.size(); }
    char peek() const { return record_[position_]; }
    bool atLineEnd() const { return !atEnd() && (peek() == '\r' || peek() == '\n'); }

    void skipBlanks() {
        while (!atEnd() && (peek() == ' ' || peek() == '\t')) ++position_;
    }
    void skipLineEnd() {
        if (peek() == '\r') ++position_;
        if (!atEnd() && peek() == '\n') ++position_;
    }

    RecordItem quoted() {
        RecordItem item{{}, true};
        const std::size_t textStart = ++position_;
        for (;;) {
            if (atEnd()) {
                position_ = textStart;
                item = unquoted();
                item.quoted = item.unclosed = true;
                return item;
            }
            const char c = record_[position_++];
            if (c != '"') {
                item.text.push_back(c);
            } else if (!atEnd() && peek() == '"') {
                item.text.push_back('"');
                ++position_;
            } else {
                break;
            }
        }
        while (!atEnd() && peek() != ',' && !atLineEnd()) ++position_;
        return item;
    }

    RecordItem unquoted() {
        RecordItem item;
        while (!atEnd() && peek() != ',' && !atLineEnd()) item.text.push_back(record_[position_++]);
        while (!item.text.empty() && (item.text.back() == ' ' || item.text.back() == '\t')) {
            item.text.pop_back();
        }
        return item;
    }

    // Consumes the separator after an item; true when it was a comma, so another item follows.
    bool takeSeparator() {
        if (atEnd()) return false;
        if (peek() == ',') {
            ++position_;
            return true;
        }
        skipLineEnd();
        return false;
    }

    std::string_view record_;
    std::size_t position_ = 0;
};

}  // namespace

std::vector<RecordItem> splitRecord(std::string_view record) {
    return RecordReader(record).items();
}

std::string quotedItem(std::string_view text) {
    std::string item = "\"";
    for (const char c : text) {
        item.push_back(c);
        if (c == '"') item.push_back('"');
    }
    item.push_back('"');
    return item;
}

}  // namespace kv
