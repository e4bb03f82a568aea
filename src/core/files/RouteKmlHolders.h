#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "files/RouteKml.h"

// The placemarks that hold the elements of a route KML text, asked for in the
// order of the elements: every byte before the last element asked for is
// looked at a bounded number of times in all, however many elements there are
// and however many CDATA sections a name holds.
class RouteKmlHolders {
public:
    // `text` as the reader searches it (comments made blanks); it must outlive the object.
    explicit RouteKmlHolders(std::string_view text) : text_(text) {}

    // The holder of the element that starts at `at` (a "<", at or after the
    // element asked for before): the last "<Placemark" before it, the text of
    // that placemark's first "<name>" before it (CDATA and references decoded,
    // XmlCharacterData) when the name is closed before it, and whether a
    // "<LineString" follows the placemark (or stands alone) before it.
    RouteKmlLine At(std::size_t at);

private:
    // Where a name's text ends: at the first "</name>" that no CDATA section
    // holds. The scan goes on where the last bound left it.
    class NameEnd {
    public:
        explicit NameEnd(std::size_t start) : from_(start) {}
        // The position of that "</name>" when it lies before `bound` (in
        // `text`); npos while it does not.
        std::size_t Before(std::string_view text, std::size_t bound);

    private:
        std::size_t from_;           // the scan goes on from here
        bool inCdata_ = false;       // inside a CDATA section, looking for its "]]>"
        std::size_t end_ = std::string_view::npos;  // found
    };

    // The last occurrence of `tag` that starts before `at`, given the last one
    // before the position looked at so far.
    std::size_t LastBefore(std::string_view tag, std::size_t at, std::size_t last) const;

    std::string_view text_;
    std::size_t scanned_ = 0;  // tags before this position have been looked at
    std::size_t placemark_ = std::string_view::npos, line_ = std::string_view::npos;
    // The name of the present placemark: searched from nameFrom_, found at name_.
    std::size_t nameFrom_ = 0, name_ = std::string_view::npos;
    std::optional<NameEnd> nameEnd_;
    std::optional<std::string> nameText_;  // decoded once its end is found
};
