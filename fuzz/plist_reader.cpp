// The quick property-list reader must read every text it accepts exactly as the
// full XML parser does; neither may crash on anything.
#include "engine/io/Plist.h"
#include "engine/io/PlistFastReader.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto quick = eng::plist::detail::readPlainForm(text);
    // Compared as written out, so a NaN read by both counts as the same value.
    if (quick && eng::plist::serialize(*quick) != eng::plist::serialize(eng::plist::detail::parseWithDom(text)))
        std::abort();
    (void)eng::plist::parseDocument(text);
    return 0;
}
