#pragma once

#include <pugixml.hpp>

// Appends, at document level after the root, the comment "SW_VERSION = <version>"
// that every configuration file carries. No reader uses it.
void appendVersionComment(pugi::xml_document &doc);
