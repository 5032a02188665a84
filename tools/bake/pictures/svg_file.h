#pragma once

#include <map>
#include <memory>

#include <pugixml.hpp>

#include "bake/files.h"
#include "bake/problems.h"

namespace sb::bake {

class SvgFile;

/// An element together with the file that it stands in.
struct Element {
    const SvgFile* file = nullptr;
    pugi::xml_node node;
};

/// A parsed and checked SVG source.
class SvgFile {
public:
    explicit SvgFile(Source source);

    const Source& source() const { return source_; }
    pugi::xml_node root() const { return document_.document_element(); }
    const std::map<std::string, pugi::xml_node>& ids() const { return ids_; }
    /// The elements that carry an attribute, in the order of painting.
    std::vector<pugi::xml_node> marked(const char* attribute) const;
    std::string at(pugi::xml_node node) const { return atOffset(node.offset_debug()); }

private:
    std::string atOffset(std::ptrdiff_t offset) const;
    void scan(pugi::xml_node node, int depth);

    Source source_;
    std::vector<std::ptrdiff_t> lineEnds_;
    pugi::xml_document document_;
    std::vector<pugi::xml_node> elements_;
    std::map<std::string, pugi::xml_node> ids_;
};

/// The definitions that every sheet may refer to.
class Props {
public:
    /// Takes in the SVG files of these folders.
    Props(const std::vector<Path>& folders, Problems& problems);

    /// Empty if there is no such id.
    Element find(const std::string& id) const;

private:
    void add(const Path& path, Problems& problems);

    std::vector<std::unique_ptr<SvgFile>> files_;
    std::map<std::string, Element> ids_;
};

}  // namespace sb::bake
