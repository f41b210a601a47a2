#include "l10n/Translate.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace hv {
namespace {

// Translations are asked for again and again (every page of every analysis), and a view of
// each must outlive the call: each one found is kept, for the life of the program. A text
// without one is not kept, so a text with a detail filled in costs no memory.
struct TranslationCache {
    std::mutex mutex;
    TranslationLookup lookup;
    std::atomic<bool> active{false};
    std::atomic<unsigned> generation{0};
    std::unordered_map<std::string, std::string_view> found;
    std::deque<std::string> kept; // never shrinks, so views into it stay valid
};

TranslationCache& Cache() {
    static TranslationCache cache;
    return cache;
}

} // namespace

void SetTranslationLookup(TranslationLookup lookup) {
    TranslationCache& cache = Cache();
    const std::lock_guard lock(cache.mutex);
    cache.lookup = std::move(lookup);
    cache.found.clear();
    cache.active = static_cast<bool>(cache.lookup);
    ++cache.generation;
}

unsigned TranslationGeneration() {
    return Cache().generation;
}

std::string_view Tr(std::string_view text) {
    TranslationCache& cache = Cache();
    if (!cache.active || text.empty())
        return text;
    const std::lock_guard lock(cache.mutex);
    std::string key(text);
    if (const auto it = cache.found.find(key); it != cache.found.end())
        return it->second;
    std::string translated = cache.lookup ? cache.lookup(key) : std::string();
    if (translated.empty() || translated == key)
        return text;
    const std::string_view kept = cache.kept.emplace_back(std::move(translated));
    cache.found.emplace(std::move(key), kept);
    return kept;
}

} // namespace hv
