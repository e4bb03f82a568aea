#include "files/RouteKmlHolders.h"

#include <algorithm>

#include "text/XmlText.h"

namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr std::string_view kPlacemark = "<Placemark";
constexpr std::string_view kLineString = "<LineString";
constexpr std::string_view kName = "<name>";
constexpr std::string_view kNameClose = "</name>";
constexpr std::string_view kCdataOpen = "<![CDATA[";
constexpr std::string_view kCdataClose = "]]>";

// Where a search for `tag`, which found nothing that ends before `bound`, goes
// on once the bound is further: an occurrence may start in the last bytes.
std::size_t ResumeAt(std::size_t from, std::size_t bound, std::string_view tag) {
    return std::max(from, bound - std::min(bound, tag.size() - 1));
}

}  // namespace

std::size_t RouteKmlHolders::NameEnd::Before(std::string_view text, std::size_t bound) {
    if (end_ != npos) return end_;
    const std::string_view view = text.substr(0, bound);
    // The first "</name>" at or after from_, once searched; searched again only
    // when a CDATA section has taken it in.
    std::size_t close = npos;
    bool closeSearched = false;
    for (;;) {
        if (inCdata_) {
            const std::size_t cdataEnd = view.find(kCdataClose, from_);
            if (cdataEnd == npos) {
                from_ = ResumeAt(from_, bound, kCdataClose);
                return npos;
            }
            inCdata_ = false;
            from_ = cdataEnd + kCdataClose.size();
        }
        if (!closeSearched || (close != npos && close < from_)) {
            close = view.find(kNameClose, from_);
            closeSearched = true;
        }
        const std::size_t cdata = view.substr(0, close).find(kCdataOpen, from_);
        if (cdata == npos) {
            if (close != npos) return end_ = close;
            from_ = ResumeAt(from_, bound, kCdataOpen);  // the longer of the two
            return npos;
        }
        inCdata_ = true;
        from_ = cdata + kCdataOpen.size();
    }
}

std::size_t RouteKmlHolders::LastBefore(std::string_view tag, std::size_t at, std::size_t last) const {
    const std::size_t found = text_.substr(scanned_, at - scanned_).rfind(tag);
    return found == npos ? last : scanned_ + found;
}

RouteKmlLine RouteKmlHolders::At(std::size_t at) {
    // A tag has one "<", at its start, so none that starts before the "<" at
    // `at` reaches beyond it.
    if (const std::size_t placemark = LastBefore(kPlacemark, at, placemark_); placemark != placemark_) {
        placemark_ = placemark;
        nameFrom_ = placemark;
        name_ = npos;
        nameEnd_.reset();
        nameText_.reset();
    }
    line_ = LastBefore(kLineString, at, line_);
    scanned_ = at;

    RouteKmlLine holder;
    holder.Line = line_ != npos && (placemark_ == npos || line_ > placemark_);
    if (placemark_ == npos) return holder;
    if (name_ == npos) {
        name_ = text_.substr(0, at).find(kName, nameFrom_);
        nameFrom_ = at;
        if (name_ == npos) return holder;
        nameEnd_.emplace(name_ + kName.size());
    }
    if (!nameText_) {
        const std::size_t end = nameEnd_->Before(text_, at);
        if (end == npos) return holder;
        const std::size_t start = name_ + kName.size();
        nameText_ = XmlCharacterData(text_.substr(start, end - start));
    }
    holder.Name = *nameText_;
    return holder;
}
