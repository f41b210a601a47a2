#include "analysis/PageOwner.h"

#include "analysis/PageSet.h"
#include "common/WorkFiles.h"
#include "data/OperatorTexts.h"
#include "l10n/Translate.h"
#include "viewing/ContrastPage.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <vector>

namespace hv {
namespace fs = std::filesystem;

namespace {

bool Owned(const fs::path& ownerFile, const std::set<std::int32_t>& measIds) {
    const std::optional<std::int32_t> owner = ReadOwnerFile(ownerFile);
    return owner && measIds.contains(*owner);
}

// Removes the files, counting those that were there; the first failure ends it.
Outcome RemoveFiles(const std::vector<fs::path>& files, int& removed) {
    for (const fs::path& file : files) {
        std::error_code ec;
        if (fs::remove(file, ec))
            ++removed;
        else if (ec)
            return Outcome::Failed(
                texts::FillText(Tr(HV_TEXT("hv", "the file %1 could not be removed (%2)")),
                                {file.string(), ec.message()}));
    }
    return Outcome::Done();
}

std::vector<fs::path> PagesIn(const fs::path& reports) {
    std::vector<fs::path> pages;
    std::error_code ec;
    for (fs::directory_iterator it(reports, ec), end; !ec && it != end; it.increment(ec))
        if (IsPageFileName(it->path().filename().string()))
            pages.push_back(it->path());
    return pages;
}

// Removes the pages of the tests, with their owner file, from the work folders of Reports'
// page sets: spares of this process and of others, and sets a process left when it ended.
// A folder held is left alone: a set is being made in it, which carries the owner file of
// its own test, and it writes over or removes every page of the old set before it is put
// in place.
Outcome RemoveSetFolderPagesOf(const std::set<std::int32_t>& measIds, const fs::path& reports,
                               int& removed) {
    for (const fs::path& folder : PageSetFolders(reports)) {
        FolderHold hold;
        const fs::path owner = folder / kPageSetOwnerName;
        if (!hold.TryHold(folder) || !Owned(owner, measIds))
            continue;
        int ownersRemoved = 0;
        const Outcome pagesGone = RemoveFiles(PagesIn(folder), removed);
        const Outcome gone = pagesGone ? RemoveFiles({owner}, ownersRemoved) : pagesGone;
        if (!gone)
            return gone;
    }
    return Outcome::Done();
}

} // namespace

fs::path OwnerFileOf(const fs::path& page) {
    fs::path owner = page;
    return owner.replace_extension(kPageSetOwnerName);
}

bool WriteOwnerFile(const fs::path& file, std::int32_t measId, std::string& error) {
    return WriteWholeFile(file, std::to_string(measId), error);
}

bool WriteSetOwnerFile(const fs::path& folder, std::int32_t measId, std::string& error) {
    return OverwriteFile(folder / kPageSetOwnerName, std::to_string(measId), error,
                         WriteThrough::WithFileSystem);
}

std::optional<std::int32_t> ReadOwnerFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::int32_t measId = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), measId);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return measId;
}

Outcome RemovePagesOf(const std::set<std::int32_t>& measIds, const fs::path& reports,
                      const fs::path& folder, int& removed) {
    removed = 0;
    std::vector<fs::path> pages, owners;
    const fs::path setOwner = reports / kPageSetOwnerName;
    if (Owned(setOwner, measIds)) {
        pages = PagesIn(reports);
        owners.push_back(setOwner);
    }
    for (int side = 1; side <= 2; ++side) {
        const fs::path page = folder / ContrastPageFile(side).filename();
        if (Owned(OwnerFileOf(page), measIds)) {
            pages.push_back(page);
            owners.push_back(OwnerFileOf(page));
        }
    }
    // The owner files last: a failure leaves the pages still named.
    int ownersRemoved = 0;
    const Outcome pagesGone = RemoveFiles(pages, removed);
    const Outcome gone = pagesGone ? RemoveFiles(owners, ownersRemoved) : pagesGone;
    return gone ? RemoveSetFolderPagesOf(measIds, reports, removed) : gone;
}

} // namespace hv
