#include "base/threads/YThreadLocalStorage.h"

#include "base/YException.h"
#include "base/text/YTranslation.h"

YThreadLocalStorage::YThreadLocalStorage() {
    if (!IsValid())
        throw YException(TranslateString("Could not create thread local storage."));
}
