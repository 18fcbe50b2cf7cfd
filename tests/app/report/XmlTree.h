#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace slime::test {

// A strict reader of the XML the report writes: a prolog, elements with double-quoted
// attributes, text and entities. Anything else, unbalanced tags, a raw '<' or a bare '&' in text
// or attributes, is a failure, so it checks that a document is well-formed.
struct XmlElement {
    std::string name;
    std::map<std::string, std::string> attributes;  // entities resolved
    std::string text;                               // own text, entities resolved
    std::vector<XmlElement> children;

    // This element and every one below it with that name, in document order.
    std::vector<const XmlElement*> all(std::string_view wanted) const;
    // Own text and the text of every element below, in document order.
    std::string allText() const;
    std::string attribute(const std::string& key) const;
};

// The root element, or nothing with `error` saying where the document breaks.
std::optional<XmlElement> readXml(std::string_view document, std::string& error);

}  // namespace slime::test
