/*
 * Splits tagged text into visible characters with their colours, and cuts or strips such text
 * without breaking its tags. One reader does the parsing for all the functions here: it steps over
 * tags, keeps the open colours on a stack and hands out one character at a time.
 */
#include "engine/text/markup.h"

#include "engine/base/strings.h"

namespace sb {
namespace {

constexpr std::u32string_view openingStart = U"<color=";
constexpr std::u32string_view closingTag = U"</color>";

/// Steps through a text character by character, keeping track of the tags on the way.
class MarkupReader {
public:
    explicit MarkupReader(std::string_view text) : text_(decodeUtf8(text)) {}

    std::optional<MarkedCharacter> next() {
        // Tags may stand side by side, so this goes on until a visible character or the end. Tags
        // after the last character are consumed too.
        while (skipTag()) {
        }
        if (position_ == text_.size()) return std::nullopt;
        return MarkedCharacter{text_[position_++],
                               open_.empty() ? std::nullopt : std::optional(open_.back())};
    }

    /// All that has been read, with the tags that are still open closed.
    std::string readSoFar() const {
        std::u32string text = text_.substr(0, position_);
        // Tags are skipped only ahead of a character, so a closing tag just after the last one
        // read is still unread. Two characters of "<color=#ff0000>abc</color>" give
        // "<color=#ff0000>ab", and this adds the closing tag.
        for (std::size_t i = 0; i < open_.size(); ++i) text += closingTag;
        return encodeUtf8(text);
    }

private:
    bool skipTag() {
        const auto rest = std::u32string_view(text_).substr(position_);
        // A closing tag with nothing open falls through and is shown as text.
        if (!open_.empty() && rest.starts_with(closingTag)) {
            open_.pop_back();
            position_ += closingTag.size();
            return true;
        }
        if (!rest.starts_with(openingStart)) return false;
        const std::size_t end = rest.find(U'>');
        if (end == rest.npos) return false;
        const auto color =
            parseColor(encodeUtf8(rest.substr(openingStart.size(), end - openingStart.size())));
        if (!color) return false;
        open_.push_back(*color);
        // The end was found within rest, so it is a distance from position_ and not an index into
        // the text.
        position_ += end + 1;
        return true;
    }

    std::u32string text_;
    std::size_t position_ = 0;
    std::vector<Color> open_;
};

}  // namespace

std::vector<MarkedCharacter> parseMarkup(std::string_view text) {
    std::vector<MarkedCharacter> characters;
    MarkupReader reader(text);
    while (const auto character = reader.next()) characters.push_back(*character);
    return characters;
}

int visibleLength(std::string_view text) {
    return static_cast<int>(parseMarkup(text).size());
}

std::string visiblePrefix(std::string_view text, int count) {
    if (count >= visibleLength(text)) return std::string(text);
    MarkupReader reader(text);
    for (int i = 0; i < count; ++i) reader.next();
    return reader.readSoFar();
}

std::string withoutTags(std::string_view text) {
    std::u32string plain;
    for (const MarkedCharacter& character : parseMarkup(text)) plain += character.code;
    return encodeUtf8(plain);
}

}  // namespace sb
