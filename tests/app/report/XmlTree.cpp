/*
 * Turns XML text into a tree of XmlElement values in one forward pass, then answers queries by
 * walking that tree. One cursor is shared by the whole parse: each step starts where the last one
 * stopped, and nesting is handled by recursion. The first failure writes its message with the
 * cursor's byte offset, and false travels back up until readXml returns nothing. The queries work
 * on the finished tree and need no reader.
 */
#include "app/report/XmlTree.h"

namespace slime::test {

namespace {

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == ':' || c == '.';
}

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::optional<XmlElement> document(std::string& error) {
        // The prolog is recognised only at byte 0. After leading white space, "<?xml" reaches
        // element() and fails as a tag without a name, since '?' is no name character.
        if (text_.substr(0, 5) == "<?xml") {
            const std::size_t end = text_.find("?>");
            if (end == std::string_view::npos) {
                fail(error, "unended prolog");
                return std::nullopt;
            }
            at_ = end + 2;
        }
        skipSpace();
        XmlElement root;
        if (!element(root, error)) return std::nullopt;
        skipSpace();
        if (at_ != text_.size()) {
            fail(error, "content after the root element");
            return std::nullopt;
        }
        return root;
    }

private:
    // The result is false in every case, so bool steps can fail with a single return statement.
    bool fail(std::string& error, const std::string& why) const {
        error = why + " at byte " + std::to_string(at_);
        return false;
    }

    void skipSpace() {
        while (at_ < text_.size() &&
               std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos) {
            ++at_;
        }
    }

    std::string name() {
        const std::size_t start = at_;
        while (at_ < text_.size() && isNameChar(text_[at_])) ++at_;
        return std::string(text_.substr(start, at_ - start));
    }

    // Text up to the next '<' or `stop`, entities resolved; false on a bare '&' or a '<' inside
    // an attribute.
    bool characters(char stop, std::string& out, std::string& error) {
        // Stops on the delimiter without consuming it, so the caller must step over it.
        while (at_ < text_.size() && text_[at_] != stop && text_[at_] != '<') {
            if (text_[at_] != '&') {
                out += text_[at_++];
                continue;
            }
            const std::size_t end = text_.find(';', at_);
            if (end == std::string_view::npos) return fail(error, "bare '&'");
            // The entity name lies between '&' and ';'. For "&lt;" starting at byte 4, end is 7,
            // the name is the 2 bytes from 5, and reading resumes at 8.
            const std::string_view entity = text_.substr(at_ + 1, end - at_ - 1);
            static const std::map<std::string_view, char> named{
                {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
            const auto found = named.find(entity);
            if (found != named.end()) {
                out += found->second;
            } else if (entity.size() > 1 && entity.front() == '#') {
                out += '?';  // a character reference; its value is not needed here
            } else {
                return fail(error, "unknown entity '" + std::string(entity) + "'");
            }
            at_ = end + 1;
        }
        // For element text stop is '<', so running out of input passes here and element() reports
        // the unclosed tag.
        if (stop != '<' && (at_ >= text_.size() || text_[at_] != stop)) {
            return fail(error, "'<' inside an attribute value");
        }
        return true;
    }

    // On success the cursor rests on '>' or '/', which element() needs to tell an open tag from an
    // empty one.
    bool attributes(XmlElement& element, std::string& error) {
        while (true) {
            skipSpace();
            if (at_ >= text_.size()) return fail(error, "unended tag");
            if (text_[at_] == '>' || text_[at_] == '/') return true;
            const std::string key = name();
            if (key.empty() || at_ + 1 >= text_.size() || text_[at_] != '=' ||
                text_[at_ + 1] != '"') {
                return fail(error, "malformed attribute");
            }
            at_ += 2;
            std::string value;
            if (!characters('"', value, error)) return false;
            ++at_;
            // emplace leaves an existing entry alone and reports false, which is how a duplicate
            // key is caught.
            if (!element.attributes.emplace(key, value).second) {
                return fail(error, "repeated attribute " + key);
            }
        }
    }

    bool element(XmlElement& element, std::string& error) {
        if (at_ >= text_.size() || text_[at_] != '<') return fail(error, "expected a tag");
        ++at_;
        element.name = name();
        if (element.name.empty()) return fail(error, "tag without a name");
        if (!attributes(element, error)) return false;
        if (text_.substr(at_, 2) == "/>") {
            at_ += 2;
            return true;
        }
        ++at_;  // '>'
        while (true) {
            // Text on both sides of a child goes into the same string: "<a>x<b>y</b>z</a>" gives a
            // the text "xz".
            if (!characters('<', element.text, error)) return false;
            if (at_ >= text_.size()) return fail(error, "unclosed <" + element.name + ">");
            if (text_.substr(at_, 2) == "</") {
                at_ += 2;
                // The order matters: name() moves the cursor past the name before the '>' test
                // reads it. White space before that '>' is refused.
                if (name() != element.name || at_ >= text_.size() || text_[at_] != '>') {
                    return fail(error, "mismatched end of <" + element.name + ">");
                }
                ++at_;
                return true;
            }
            element.children.emplace_back();
            // The parameter hides the method's name, hence this->. The reference to the new child
            // stays valid because the recursion grows only the child's own list.
            if (!this->element(element.children.back(), error)) return false;
        }
    }

    std::string_view text_;
    // Never exceeds text_.size(), which the substr calls rely on, as they throw beyond it.
    std::size_t at_ = 0;
};

void collect(const XmlElement& element, std::string_view wanted,
             std::vector<const XmlElement*>& found) {
    if (element.name == wanted) found.push_back(&element);
    for (const XmlElement& child : element.children) collect(child, wanted, found);
}

}  // namespace

// The pointers refer into this tree, so they last only while it lives and its children lists are
// unchanged.
std::vector<const XmlElement*> XmlElement::all(std::string_view wanted) const {
    std::vector<const XmlElement*> found;
    collect(*this, wanted, found);
    return found;
}

std::string XmlElement::allText() const {
    std::string out = text;
    for (const XmlElement& child : children) out += child.allText();
    return out;
}

// A missing attribute and one with an empty value give the same result.
std::string XmlElement::attribute(const std::string& key) const {
    const auto found = attributes.find(key);
    return found == attributes.end() ? "" : found->second;
}

std::optional<XmlElement> readXml(std::string_view document, std::string& error) {
    return Reader(document).document(error);
}

}  // namespace slime::test
