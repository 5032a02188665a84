/*
 * Sorts the exception in flight by throwing it again; with none being handled, `throw` would end
 * the program.
 */
#include "engine/scene/callback.h"

#include "engine/base/log.h"

namespace sb {

void reportFailure(const Entity& where) {
    try {
        throw;
    } catch (const std::exception& error) {
        log::write({log::Level::Exception, error.what(), where.path()});
    } catch (...) {
        log::write({log::Level::Exception, "an exception of an unknown kind", where.path()});
    }
}

}  // namespace sb
