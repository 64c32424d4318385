/*
 * Turns a document held in memory into a tree of elements by recursive descent, and searches that
 * tree by name. One cursor, a byte offset into the text, is shared by all the parsing steps: each
 * tests or consumes what stands there and leaves the cursor just past what it took. Any mismatch
 * throws with the cursor's offset, so no partial tree reaches the caller. The tree holds its own
 * strings, so the document's text need only last for the call.
 */
#include "support/xml_reader.h"

namespace tg::testing {

namespace {

bool isNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == ':' || c == '.';
}

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  std::unique_ptr<XmlElement> document() {
    skipProlog();
    auto root = element();
    skipMisc();
    if (pos_ != text_.size()) fail("text after the root element");
    return root;
  }

 private:
  [[noreturn]] void fail(const std::string& why) const {
    throw XmlError(why + " at byte " + std::to_string(pos_));
  }
  // At the end of the text the substr is empty, so this is false for any non-empty s and callers
  // need no bounds check of their own.
  bool startsWith(std::string_view s) const { return text_.substr(pos_, s.size()) == s; }
  void expect(std::string_view s) {
    if (!startsWith(s)) fail("expected \"" + std::string(s) + "\"");
    pos_ += s.size();
  }
  void skipBlanks() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\n' || text_[pos_] == '\r' || text_[pos_] == '\t'))
      ++pos_;
  }
  void skipPast(std::string_view end) {
    const std::size_t at = text_.find(end, pos_);
    if (at == std::string_view::npos) fail("no \"" + std::string(end) + "\"");
    pos_ = at + end.size();
  }
  void skipMisc() {
    for (;;) {
      skipBlanks();
      if (startsWith("<!--")) skipPast("-->");
      else if (startsWith("<?")) skipPast("?>");
      else return;
    }
  }
  void skipProlog() {
    if (startsWith("<?xml")) skipPast("?>");
    skipMisc();
  }
  std::string name() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && isNameChar(text_[pos_])) ++pos_;
    if (pos_ == start) fail("expected a name");
    return std::string(text_.substr(start, pos_ - start));
  }
  // The cursor does not move in here, so a failure reports the byte where the whole value or text
  // run starts, not the entity's own.
  std::string resolved(std::string_view raw) {
    std::string out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] != '&') {
        if (raw[i] == '<') fail("\"<\" in text");
        out.push_back(raw[i]);
        continue;
      }
      const std::size_t end = raw.find(';', i);
      if (end == std::string_view::npos) fail("an entity without \";\"");
      const std::string_view entity = raw.substr(i + 1, end - i - 1);
      if (entity == "amp") out += '&';
      else if (entity == "lt") out += '<';
      else if (entity == "gt") out += '>';
      else if (entity == "quot") out += '"';
      else if (entity == "apos") out += '\'';
      else fail("unknown entity &" + std::string(entity) + ";");
      // The loop's ++i then steps over the ";". For "a&lt;b", i is 1 and end is 4, so the entity
      // is "lt" and reading resumes at "b", giving "a<b".
      i = end;
    }
    return out;
  }
  std::unique_ptr<XmlElement> element() {
    expect("<");
    auto e = std::make_unique<XmlElement>();
    e->name = name();
    for (;;) {
      skipBlanks();
      if (startsWith("/>")) {
        pos_ += 2;
        return e;
      }
      if (startsWith(">")) {
        ++pos_;
        break;
      }
      const std::string key = name();
      skipBlanks();
      expect("=");
      skipBlanks();
      if (pos_ >= text_.size() || (text_[pos_] != '"' && text_[pos_] != '\'')) fail("an unquoted attribute");
      const char quote = text_[pos_++];
      const std::size_t end = text_.find(quote, pos_);
      if (end == std::string_view::npos) fail("an attribute that does not end");
      // emplace leaves an existing key alone and returns false, which is how a repeated attribute
      // is caught.
      if (!e->attributes.emplace(key, resolved(text_.substr(pos_, end - pos_))).second) fail("attribute " + key + " twice");
      pos_ = end + 1;
    }
    for (;;) {
      const std::size_t lt = text_.find('<', pos_);
      if (lt == std::string_view::npos) fail("<" + e->name + "> does not close");
      // Text around children and comments is joined: <a>x<b/>y</a> gives a the text "xy". The run
      // stops before the "<", so the check for "<" in resolved can only fail on attribute values.
      e->text += resolved(text_.substr(pos_, lt - pos_));
      pos_ = lt;
      if (startsWith("</")) {
        pos_ += 2;
        if (name() != e->name) fail("</...> does not match <" + e->name + ">");
        skipBlanks();
        expect(">");
        return e;
      }
      if (startsWith("<!--")) {
        skipPast("-->");
        continue;
      }
      // End tags and comments must be ruled out first, since element() needs a name right after
      // the "<".
      e->children.push_back(element());
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

// A match is added before its descendants are searched, which gives document order; e itself is
// not tested. The pointers are borrowed from the tree and die with it.
void collect(const XmlElement& e, std::string_view name, std::vector<const XmlElement*>& out) {
  for (const auto& child : e.children) {
    if (child->name == name) out.push_back(child.get());
    collect(*child, name, out);
  }
}

}  // namespace

std::vector<const XmlElement*> XmlElement::all(std::string_view elementName) const {
  std::vector<const XmlElement*> out;
  collect(*this, elementName, out);
  return out;
}

std::unique_ptr<XmlElement> readXml(std::string_view document) { return Reader(document).document(); }

}  // namespace tg::testing
