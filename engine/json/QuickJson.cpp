/*
 * Parses common JSON in a single recursive pass, building the tree in place, and gives up on
 * whatever it does not handle. Each parsing step starts with the cursor on the first character of
 * its piece and on success leaves it just past the end. A false from any step unwinds the whole
 * parse and QuickParseJson returns none, dropping the partial tree. None therefore does not mean
 * malformed: JsonReader::Parse then gives the text to the full parser, which decides and words the
 * error.
 */
#include "engine/json/QuickJson.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>
#include <utility>

namespace lf::detail {
namespace {

// Deeper nesting goes to the full parser, which keeps its own stack instead of recursing.
constexpr int kMaxDepth = 200;
// Whole numbers up to this many digits cannot overflow 64 bits.
constexpr int kMaxWholeDigits = 18;

// Holds just a cursor into the caller's text, which must outlive it. The cursor is not rewound
// after a failure, so a parser serves for one document.
class QuickParser {
  public:
    explicit QuickParser(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    // Text left over after the value refuses the document, so "{} x" fails here. The outermost
    // object or list has depth 1.
    bool Document(Json& out) {
        SkipSpace();
        if (!Value(out, 0)) return false;
        SkipSpace();
        return p_ == end_;
    }

  private:
    const char* p_;
    const char* end_;

    void SkipSpace() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r'))
            ++p_;
    }

    // Skips `c` and the space after it; false when the next character is not `c`.
    bool Expect(char c) {
        if (p_ == end_ || *p_ != c) return false;
        ++p_;
        SkipSpace();
        return true;
    }

    // The end check here lets the steps it calls read their first character unchecked. Characters
    // that start no value fall to Number, which refuses them.
    bool Value(Json& out, int depth) {
        if (p_ == end_) return false;
        switch (*p_) {
            case '{':
                return Object(out, depth + 1);
            case '[':
                return Array(out, depth + 1);
            case '"': {
                std::string text;
                if (!String(text)) return false;
                out = std::move(text);
                return true;
            }
            case 't':
                return Literal("true", out, Json(true));
            case 'f':
                return Literal("false", out, Json(false));
            case 'n':
                return Literal("null", out, Json(nullptr));
            default:
                return Number(out);
        }
    }

    // The length is compared first so that the view cannot reach past the end. "truex" matches
    // here and fails at the caller, which finds x where a separator or the end should be.
    bool Literal(std::string_view word, Json& out, Json value) {
        if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word)
            return false;
        p_ += word.size();
        out = std::move(value);
        return true;
    }

    bool Object(Json& out, int depth) {
        if (depth > kMaxDepth) return false;
        out = Json::object();
        Json::object_t& fields = *out.get_ptr<Json::object_t*>();
        ++p_;
        SkipSpace();
        if (p_ != end_ && *p_ == '}') {
            ++p_;
            return true;
        }
        for (;;) {
            if (p_ == end_ || *p_ != '"') return false;
            std::string key;
            if (!String(key)) return false;
            SkipSpace();
            if (!Expect(':')) return false;
            // As the full parser does: a repeated field keeps its first place and takes the last value.
            Json& slot = fields[key];
            // The slot lives in the object's own storage, which a later new field may move, so the
            // reference is used only until then. Value replaces whatever an earlier field of the
            // same name left: {"a":[1],"a":2} gives 2.
            if (!Value(slot, depth)) return false;
            SkipSpace();
            if (p_ == end_) return false;
            if (*p_ == '}') {
                ++p_;
                return true;
            }
            // After a comma the loop insists on a quote, so {"a":1,} is refused.
            if (!Expect(',')) return false;
        }
    }

    bool Array(Json& out, int depth) {
        if (depth > kMaxDepth) return false;
        out = Json::array();
        Json::array_t& items = *out.get_ptr<Json::array_t*>();
        ++p_;
        SkipSpace();
        if (p_ != end_ && *p_ == ']') {
            ++p_;
            return true;
        }
        for (;;) {
            // The element is added as null and filled in place. Nested values do not touch this
            // list, so the reference from back() holds until Value returns. In [1,] the bracket
            // after the comma fails as a value.
            items.emplace_back();
            if (!Value(items.back(), depth)) return false;
            SkipSpace();
            if (p_ == end_) return false;
            if (*p_ == ']') {
                ++p_;
                return true;
            }
            if (!Expect(',')) return false;
        }
    }

    // The continuation bytes of a UTF-8 sequence whose lead byte is `lead`, checked against the ranges
    // well-formed UTF-8 allows (no overlong forms, no surrogates, nothing above U+10FFFF), as the full
    // parser checks them.
    bool Utf8Sequence(unsigned char lead, std::string& out) {
        // The narrowed bounds apply to the first continuation byte only and are widened again in
        // the loop. ED A0 80, which would be the surrogate U+D800, fails because A0 is above 9F;
        // C3 A9 passes with one byte to follow.
        unsigned char lo = 0x80, hi = 0xBF;
        int more = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            if (lead == 0xE0) lo = 0xA0;
            if (lead == 0xED) hi = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            if (lead == 0xF0) lo = 0x90;
            if (lead == 0xF4) hi = 0x8F;
        } else {
            return false;
        }
        if (end_ - p_ < more) return false;
        for (int k = 0; k < more; ++k) {
            const auto c = static_cast<unsigned char>(p_[k]);
            if (c < lo || c > hi) return false;
            lo = 0x80;
            hi = 0xBF;
        }
        out.push_back(static_cast<char>(lead));
        out.append(p_, static_cast<std::size_t>(more));
        p_ += more;
        return true;
    }

    // Appends to out, which the callers pass in empty. Plain characters are copied a run at a
    // time: in a\nb the run "a" is copied, the escape adds a line feed, and a new run takes "b".
    bool String(std::string& out) {
        ++p_;  // the opening quote
        for (;;) {
            const char* run = p_;
            while (p_ != end_) {
                const auto c = static_cast<unsigned char>(*p_);
                if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
                ++p_;
            }
            out.append(run, static_cast<std::size_t>(p_ - run));
            if (p_ == end_) return false;
            const auto c = static_cast<unsigned char>(*p_++);
            if (c == '"') return true;
            if (c < 0x20) return false;  // a control character must be escaped
            if (c >= 0x80) {
                if (!Utf8Sequence(c, out)) return false;
                continue;
            }
            if (p_ == end_) return false;
            switch (*p_++) {
                case '"':
                    out.push_back('"');
                    break;
                case '\\':
                    out.push_back('\\');
                    break;
                case '/':
                    out.push_back('/');
                    break;
                case 'b':
                    out.push_back('\b');
                    break;
                case 'f':
                    out.push_back('\f');
                    break;
                case 'n':
                    out.push_back('\n');
                    break;
                case 'r':
                    out.push_back('\r');
                    break;
                case 't':
                    out.push_back('\t');
                    break;
                default:
                    return false;  // \u (left to the full parser) or not an escape
            }
        }
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    // JSON's number: -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?
    bool Number(Json& out) {
        const char* start = p_;
        const bool negative = *p_ == '-';
        if (negative) ++p_;
        if (p_ == end_ || !IsDigit(*p_)) return false;
        const char* digits = p_;
        // A leading 0 ends the whole part, so 012 leaves 12 unread and the caller refuses it.
        if (*p_ == '0')
            ++p_;
        else
            while (p_ != end_ && IsDigit(*p_))
                ++p_;
        const char* digitsEnd = p_;
        bool real = false;
        if (p_ != end_ && *p_ == '.') {
            real = true;
            ++p_;
            if (p_ == end_ || !IsDigit(*p_)) return false;
            while (p_ != end_ && IsDigit(*p_))
                ++p_;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            real = true;
            ++p_;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ == end_ || !IsDigit(*p_)) return false;
            while (p_ != end_ && IsDigit(*p_))
                ++p_;
        }
        // A fraction or exponent makes the value real even when it is integral: 3.0 is stored as a
        // double, which JsonReader's WholeNumber still accepts for an int.
        if (real) {
            // Correctly rounded, as the full parser's strtod; out of range goes to the full parser.
            double value = 0;
            auto [end, ec] = std::from_chars(start, p_, value);
            if (ec != std::errc() || end != p_) return false;
            out = value;
            return true;
        }
        // The largest 18-digit number, 999999999999999999, is below 2^63, so neither the sum nor
        // the negation below can overflow. Longer numbers may still fit, but are left to the full
        // parser.
        if (digitsEnd - digits > kMaxWholeDigits) return false;
        uint64_t value = 0;
        for (const char* d = digits; d != digitsEnd; ++d)
            value = value * 10 + static_cast<uint64_t>(*d - '0');
        // The sign picks the stored kind, as in the full parser: -5 becomes a signed integer and 5
        // an unsigned one, which is why WholeNumber handles both.
        if (negative)
            out = -static_cast<int64_t>(value);
        else
            out = value;
        return true;
    }
};

}  // namespace

std::optional<Json> QuickParseJson(std::string_view text) {
    Json out;
    if (!QuickParser(text).Document(out)) return std::nullopt;
    return out;
}

}  // namespace lf::detail
