#pragma once

#include "platform/Files.hpp"
#include "scene/EventDispatcher.hpp"

#include <pugixml.hpp>

namespace quillon {

/// The base of every data-file reader: reads an XML file of the application directory, lets `parseXML` fill the
/// reader, and sends "complete", or "ioError" for a file that is missing, not well-formed or rejected.
class XMLLoader : public scene::EventDispatcher {
public:
    explicit XMLLoader(std::string filename) : filename_(std::move(filename)) {}

    /// Starts a fresh read. Listen first: a read that cannot be started fails before this returns.
    void load();
    bool isLoaded() const { return loaded_; }

protected:
    /// Fills the reader from `xml()`. Throwing `DataError` (XMLValues.hpp) rejects the file.
    virtual void parseXML() {}
    /// The root element; empty until a file has been read.
    pugi::xml_node xml() const { return document_.document_element(); }

private:
    void onRead(const std::optional<platform::Bytes>& bytes);
    void parse(const platform::Bytes& bytes);
    void fail(std::string_view reason);

    std::string filename_;
    pugi::xml_document document_;
    bool loaded_ = false;
};

} // namespace quillon
