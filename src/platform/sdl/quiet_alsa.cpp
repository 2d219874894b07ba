#include "platform/sdl/quiet_alsa.h"

#include <dlfcn.h>

namespace zk {

namespace {

// The ALSA library's error handler, as the library calls it; SDL loads the library at run
// time, so it is reached the same way.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using SetErrorHandler = int (*)(ErrorHandler handler);

void Silent(const char*, int, const char*, int, const char*, ...) {}

SetErrorHandler FindSetter() {
    // Kept loaded for the life of the program, as SDL keeps it.
    static void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (library == nullptr) return nullptr;
    return reinterpret_cast<SetErrorHandler>(dlsym(library, "snd_lib_error_set_handler"));
}

}  // namespace

QuietAlsa::QuietAlsa() {
    if (const SetErrorHandler set = FindSetter()) set(Silent);
}

QuietAlsa::~QuietAlsa() {
    if (const SetErrorHandler set = FindSetter()) set(nullptr);  // the library's own handler again
}

}  // namespace zk
