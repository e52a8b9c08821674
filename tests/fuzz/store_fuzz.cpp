// The framework's store, "quimble.io", as it may be found on the disk. It loads, answers, counts, and saves what reads
// back the same.

#include "fuzz/world.hpp"
#include "platform/files/files.hpp"
#include "quimble/core.hpp"

using namespace platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const fuzz::World world;
    world.clear();
    files::write({"quimble.io", BaseDir::Documents}, fuzz::textOf(bytes, size));

    quimble::Data& store = quimble::core().data;
    store.load();
    const Json keys = store.get();
    for (const auto& [key, value] : keys.items()) {
        store.isHigher(key, 1);
        store.setIfLower(key, 0);
    }
    store.increment("launches");
    const Json saved = store.get();
    fuzz::expect(store.save(), "the store does not save");
    store.load();
    fuzz::expect(store.get() == saved, "the store does not read back as it was saved");
    world.expectNothingOutside();
    return 0;
}
