/*
 * Throws the index error for `List`, outside its template code.
 */
#include "engine/base/list.h"

#include "engine/base/error.h"

namespace sb {

void failIndex(int index, int size) {
    fail("index {} is out of range for a list of {}", index, size);
}

}  // namespace sb
