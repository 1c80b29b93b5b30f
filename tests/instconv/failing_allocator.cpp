// Loaded into a converter run by LD_PRELOAD in the exit-code tests: every allocation larger
// than FAIL_ALLOCATIONS_ABOVE bytes fails as if memory were exhausted, so the allocation
// failure messages can be shown by running the program itself.
#include <cerrno>
#include <cstddef>
#include <cstdlib>

extern "C" void* __libc_malloc(std::size_t size);

extern "C" void* malloc(std::size_t size) {
    // getenv does not allocate, so it may be asked from inside malloc.
    static const char* limit_text = std::getenv("FAIL_ALLOCATIONS_ABOVE");
    static const std::size_t limit = limit_text ? std::strtoul(limit_text, nullptr, 10) : 0;
    if (limit != 0 && size > limit) {
        errno = ENOMEM;
        return nullptr;
    }
    return __libc_malloc(size);
}
