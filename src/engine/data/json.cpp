#include "engine/data/json.h"

#include <charconv>
#include <cstdint>
#include <vector>

#include "engine/base/strings.h"

namespace sb {
namespace {

enum class Kind : std::uint8_t { Null, Boolean, Number, String, Array, Object };

/// One value of a document. A container's members follow it in order, each with all that lies below
/// it, so that a member's next sibling is `span` nodes further on.
struct Node {
    Kind kind = Kind::Null;
    std::uint32_t size = 0;  ///< A container's members.
    std::uint32_t span = 1;  ///< This node and all below it.
    std::string_view name;   ///< An object member's name.
    std::string_view value;  ///< A string's text, a number or a boolean as it is written.
};

/// The nodes lie in one array and their texts in the source, whose strings are unescaped where they
/// stand: the text tables hold thousands of rows, and are read as the game starts.
struct Document {
    std::string text;
    std::vector<Node> nodes;
};

const Node& nodeOf(const std::shared_ptr<const void>& pointer) {
    static const Node null;
    return pointer ? *static_cast<const Node*>(pointer.get()) : null;
}

/// The members of a container, in order.
template <class Visit>
void forEachMember(const Node& node, Visit visit) {
    if (node.kind != Kind::Array && node.kind != Kind::Object) return;
    const Node* member = &node + 1;
    for (std::uint32_t i = 0; i < node.size; member += member->span, ++i) visit(*member);
}

/// The length of the well-formed UTF-8 sequence that begins there, or 0.
int sequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) -> unsigned {
        return i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
    };
    const unsigned lead = byte(at);
    unsigned low = 0x80, high = 0xbf;
    int length = 0;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        if (lead == 0xe0) low = 0xa0;   // Overlong.
        if (lead == 0xed) high = 0x9f;  // Surrogates.
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        if (lead == 0xf0) low = 0x90;   // Overlong.
        if (lead == 0xf4) high = 0x8f;  // Beyond U+10FFFF.
    } else {
        return 0;
    }
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (int i = 2; i < length; ++i) {
        if ((byte(at + i) & 0xc0) != 0x80) return 0;
    }
    return length;
}

/// A number too large for a double is refused, one too small reads as 0. The conversion tells only that
/// it is out of range, so which of the two is judged from the power of ten of its first significant digit.
bool fitsADouble(std::string_view spelling) {
    double value = 0;
    if (std::from_chars(spelling.data(), spelling.data() + spelling.size(), value).ec !=
        std::errc::result_out_of_range)
        return true;
    const std::size_t e = std::min(spelling.find_first_of("eE"), spelling.size());
    const std::string_view digits = spelling.substr(0, e);
    const auto point = static_cast<long long>(std::min(digits.find('.'), digits.size()));
    const auto first = static_cast<long long>(digits.find_first_of("123456789"));
    // The power of ten of the first significant digit, plus one: 1 in the ones, 0 in the tenths.
    const long long magnitude = point - first + (first > point ? 1 : 0);
    std::string_view written = spelling.substr(std::min(e + 1, spelling.size()));
    if (written.starts_with('+')) written.remove_prefix(1);
    long long exponent = 0;
    if (std::from_chars(written.data(), written.data() + written.size(), exponent).ec ==
        std::errc::result_out_of_range)
        exponent = written.starts_with('-') ? -1'000'000'000'000LL : 1'000'000'000'000LL;
    return magnitude + exponent <= 0;
}

/// Strict JSON, with an optional byte order mark, nesting no deeper than `Json::deepestNesting`. The depth
/// of its recursion is bounded by that.
class Parser {
public:
    explicit Parser(Document& document) : text_(document.text), nodes_(document.nodes) {}

    bool parse() {
        if (std::string_view(text_).starts_with("\xEF\xBB\xBF")) at_ = 3;
        skipBlanks();
        if (!value(0)) return false;
        skipBlanks();
        return at_ == text_.size();
    }

private:
    bool value(int depth) {
        if (at_ == text_.size()) return false;
        switch (text_[at_]) {
            case '{': return container(depth, Kind::Object, '}');
            case '[': return container(depth, Kind::Array, ']');
            case '"': {
                Node node{.kind = Kind::String};
                if (!string(node.value)) return false;
                nodes_.push_back(node);
                return true;
            }
            case 't': return word("true", Kind::Boolean);
            case 'f': return word("false", Kind::Boolean);
            case 'n': return word("null", Kind::Null);
            default: return number();
        }
    }

    bool container(int depth, Kind kind, char close) {
        if (depth == Json::deepestNesting) return false;
        const std::size_t index = nodes_.size();
        nodes_.push_back({.kind = kind});
        ++at_;
        skipBlanks();
        std::uint32_t size = 0;
        if (!take(close)) {
            do {
                skipBlanks();
                std::string_view name;
                if (kind == Kind::Object) {
                    if (at_ == text_.size() || text_[at_] != '"' || !string(name)) return false;
                    skipBlanks();
                    if (!take(':')) return false;
                    skipBlanks();
                }
                const std::size_t member = nodes_.size();
                if (!value(depth + 1)) return false;
                nodes_[member].name = name;
                ++size;
                skipBlanks();
            } while (take(','));
            if (!take(close)) return false;
        }
        nodes_[index].size = size;
        nodes_[index].span = static_cast<std::uint32_t>(nodes_.size() - index);
        return true;
    }

    /// Unescapes in place, which never needs more room than the escape took.
    bool string(std::string_view& result) {
        const std::size_t begin = ++at_;
        std::size_t end = begin;
        for (;;) {
            if (at_ == text_.size()) return false;
            const auto byte = static_cast<unsigned char>(text_[at_]);
            if (byte == '"') break;
            if (byte < 0x20) return false;
            if (byte == '\\') {
                if (!escape(end)) return false;
                continue;
            }
            const int length = byte < 0x80 ? 1 : sequenceLength(text_, at_);
            if (length == 0) return false;
            // Behind the first escape, the text moves up to close the gap.
            for (int i = 0; i < length; ++i) text_[end++] = text_[at_++];
        }
        ++at_;
        result = std::string_view(text_).substr(begin, end - begin);
        return true;
    }

    bool escape(std::size_t& end) {
        ++at_;
        if (at_ == text_.size()) return false;
        static constexpr std::string_view written = "\"\\/bfnrt", meant = "\"\\/\b\f\n\r\t";
        const char letter = text_[at_++];
        if (const std::size_t simple = written.find(letter); simple != written.npos) {
            text_[end++] = meant[simple];
            return true;
        }
        char32_t code = 0;
        if (letter != 'u' || !hex(code)) return false;
        if (code >= 0xdc00 && code <= 0xdfff) return false;
        if (code >= 0xd800 && code <= 0xdbff) {
            char32_t low = 0;
            if (!take('\\') || !take('u') || !hex(low) || low < 0xdc00 || low > 0xdfff) return false;
            code = 0x10000 + ((code - 0xd800) << 10) + (low - 0xdc00);
        }
        const std::string bytes = encodeUtf8(std::u32string_view(&code, 1));
        text_.replace(end, bytes.size(), bytes);
        end += bytes.size();
        return true;
    }

    bool hex(char32_t& code) {
        if (text_.size() - at_ < 4) return false;
        unsigned value = 0;
        const char* digits = text_.data() + at_;
        if (std::from_chars(digits, digits + 4, value, 16).ptr != digits + 4) return false;
        code = value;
        at_ += 4;
        return true;
    }

    bool number() {
        const std::size_t begin = at_;
        take('-');
        if (!take('0') && !digits()) return false;
        const bool fraction = take('.');
        if (fraction && !digits()) return false;
        const bool exponent = take('e') || take('E');
        if (exponent && !take('+')) take('-');
        if (exponent && !digits()) return false;
        const std::string_view spelling = std::string_view(text_).substr(begin, at_ - begin);
        if ((fraction || exponent || spelling.size() > 18) && !fitsADouble(spelling)) return false;
        nodes_.push_back({.kind = Kind::Number, .value = spelling});
        return true;
    }

    bool word(std::string_view expected, Kind kind) {
        if (!std::string_view(text_).substr(at_).starts_with(expected)) return false;
        nodes_.push_back({.kind = kind, .value = std::string_view(text_).substr(at_, expected.size())});
        at_ += expected.size();
        return true;
    }

    bool digits() {
        const std::size_t begin = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
        return at_ > begin;
    }

    bool take(char wanted) {
        if (at_ == text_.size() || text_[at_] != wanted) return false;
        ++at_;
        return true;
    }

    void skipBlanks() {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
            ++at_;
    }

    std::string& text_;
    std::vector<Node>& nodes_;
    std::size_t at_ = 0;
};

}  // namespace

std::optional<Json> Json::parse(std::string_view text) {
    auto document = std::make_shared<Document>();
    document->text = text;
    document->nodes.reserve(text.size() / 32 + 1);
    if (!Parser(*document).parse()) return std::nullopt;
    Json json;
    json.node_ = {document, document->nodes.data()};
    return json;
}

bool Json::isNull() const {
    return nodeOf(node_).kind == Kind::Null;
}

bool Json::isArray() const {
    return nodeOf(node_).kind == Kind::Array;
}

bool Json::isObject() const {
    return nodeOf(node_).kind == Kind::Object;
}

Json Json::operator[](std::string_view name) const {
    const Node& node = nodeOf(node_);
    Json member;
    if (node.kind != Kind::Object) return member;
    // Of two members with one name, the last counts.
    forEachMember(node, [&](const Node& candidate) {
        if (candidate.name == name) member.node_ = {node_, &candidate};
    });
    return member;
}

int Json::size() const {
    return static_cast<int>(nodeOf(node_).size);
}

List<Json> Json::items() const {
    List<Json> items;
    if (!isArray()) return items;
    forEachMember(nodeOf(node_), [&](const Node& item) { items.emplace_back().node_ = {node_, &item}; });
    return items;
}

std::string Json::text(std::string_view fallback) const {
    const Node& node = nodeOf(node_);
    const bool written = node.kind == Kind::String || node.kind == Kind::Number || node.kind == Kind::Boolean;
    return std::string(written ? node.value : fallback);
}

int Json::integer(int fallback) const {
    const Node& node = nodeOf(node_);
    return node.kind == Kind::Boolean ? node.value == "true" : parseInt(text()).value_or(fallback);
}

}  // namespace sb
