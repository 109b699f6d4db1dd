#pragma once
// The pages of a report laid out below the data report's page header: the
// summary and the inspection report take the same header, page numbers
// included, with their own title in it. The header is laid out by the band
// engine once per page; the body comes from the report's own layout.

#include "report/BandEngine.h"
#include "report/DataReport.h"
#include "report/PageModel.h"
#include <functional>
#include <optional>
#include <vector>

namespace quorvel {

// The body objects of each page, in page order, below bodyTop on every page.
using BodyLayout = std::function<std::vector<std::vector<PageObject>>(const PageSetup& page, double bodyTop)>;

// No pages when cancelled through the progress callback (told pages done).
std::optional<PreparedReport> prepareHeadedPages(DataReport& data, const QString& title, const BodyLayout& layOut,
                                                 const ProgressCallback& progress = {});

} // namespace quorvel
