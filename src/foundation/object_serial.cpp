#include "foundation/object_serial.h"

#include <atomic>

quint64 TObjectSerial::Next()
{
    static std::atomic<quint64> last{0};
    return ++last;
}
