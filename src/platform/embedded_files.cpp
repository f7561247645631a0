// Blocks of bytes inside the program that open by name like files (the fonts).
#include <map>

#include "platform/display.h"
#include "platform/layers.h"

namespace plat {
namespace {
struct Block {
    const unsigned char* data;
    std::size_t size;
};
// Kept apart from init/shutdown: the game registers its files before it starts the layers.
std::map<std::string, Block>& blocks() {
    static std::map<std::string, Block> table;
    return table;
}
}  // namespace

void registerEmbeddedFile(const std::string& name, const unsigned char* data, std::size_t size) {
    if (data) blocks()[name] = Block{data, size};
}

namespace detail {
bool embeddedFile(const std::string& name, const unsigned char*& data, std::size_t& size) {
    const auto it = blocks().find(name);
    if (it == blocks().end()) return false;
    data = it->second.data;
    size = it->second.size;
    return true;
}
}  // namespace detail

}  // namespace plat
