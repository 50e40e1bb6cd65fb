/*
 * Turns text into the order in which it is drawn, one paragraph at a time. Each paragraph passes
 * through Joined and then Reordered, which both write through Rewritten. Joining must come first,
 * because a letter's form depends on its neighbours in reading order. Line breaks are copied
 * across as they stand.
 */
#include "engine/text/bidi.h"

#include <unicode/ubidi.h>
#include <unicode/ushape.h>

#include "engine/text/icu_text.h"

namespace engine::bidi {
namespace {

/// Runs an ICU function that fills a buffer no longer than `source`; on failure the source stands as it is.
template <class Write>
icu::UnicodeString Rewritten(const icu::UnicodeString& source, Write write) {
  icu::UnicodeString result;
  UErrorCode status = U_ZERO_ERROR;
  const int32_t capacity = source.length() + 1;
  const int32_t length = write(result.getBuffer(capacity), capacity, &status);
  // getBuffer leaves the string locked until this call, so it also runs after a failure, with
  // length 0.
  result.releaseBuffer(U_SUCCESS(status) ? length : 0);
  return U_SUCCESS(status) ? result : source;
}

icu::UnicodeString Joined(const icu::UnicodeString& logical) {
  return Rewritten(logical, [&](UChar* buffer, int32_t capacity, UErrorCode* status) {
    constexpr uint32_t options = U_SHAPE_LETTERS_SHAPE_TASHKEEL_ISOLATED | U_SHAPE_LENGTH_GROW_SHRINK;
    return u_shapeArabic(logical.getBuffer(), logical.length(), buffer, capacity, options, status);
  });
}

icu::UnicodeString Reordered(const icu::UnicodeString& logical) {
  const icu::LocalUBiDiPointer paragraph(ubidi_open());
  return Rewritten(logical, [&](UChar* buffer, int32_t capacity, UErrorCode* status) {
    // ICU keeps a pointer to the text, not a copy, and writeReordered does nothing if this call
    // has failed.
    ubidi_setPara(paragraph.getAlias(), logical.getBuffer(), logical.length(), UBIDI_DEFAULT_LTR, nullptr, status);
    constexpr uint16_t options = UBIDI_DO_MIRRORING | UBIDI_KEEP_BASE_COMBINING;
    return ubidi_writeReordered(paragraph.getAlias(), buffer, capacity, options, status);
  });
}

}  // namespace

void Prepare() { LogicalToVisual("\u0627"); }

std::string LogicalToVisual(std::string_view text) {
  std::string visual;
  while (!text.empty()) {
    // In "a\r\nb" the second pass finds an empty paragraph and copies just the "\n".
    const std::string_view paragraph = text.substr(0, text.find_first_of("\r\n"));
    if (!paragraph.empty()) visual += FromIcu(Reordered(Joined(ToIcu(paragraph))));
    const std::string_view separator = text.substr(paragraph.size(), 1);
    visual += separator;
    text.remove_prefix(paragraph.size() + separator.size());
  }
  return visual;
}

}  // namespace engine::bidi
