// A small XML reader for the tests of the SVG pictures: elements with their
// attributes and text, entity references resolved, and a document that is
// not well-formed (a tag that does not close, an unknown entity, text after
// the root) refused with the reason. Enough for the SVG the program writes,
// not a general parser: no DTDs, no CDATA, no namespaces resolved.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tg::testing {

struct XmlElement {
  std::string name;
  std::map<std::string, std::string> attributes;
  std::string text;  // the character data directly inside, entities resolved
  std::vector<std::unique_ptr<XmlElement>> children;

  std::string attribute(const std::string& key) const {
    const auto it = attributes.find(key);
    return it == attributes.end() ? "" : it->second;
  }
  // Every element of this name at any depth below, in document order.
  std::vector<const XmlElement*> all(std::string_view elementName) const;
};

struct XmlError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The root element; throws XmlError.
std::unique_ptr<XmlElement> readXml(std::string_view document);

}  // namespace tg::testing
