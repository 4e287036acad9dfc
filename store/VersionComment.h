#pragma once

#include <pugixml.hpp>

// Appends, at document level after the root, the comment "SW_VERSION = <version>"
// that every configuration file carries. No reader uses it.
void Append_Version_Comment(pugi::xml_document &doc);
