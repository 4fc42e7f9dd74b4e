#include "AppResources.h"

#include <QtGlobal>

// The resource's init function lives in the global namespace.
static void initAppResource()
{
    Q_INIT_RESOURCE(kurvomat_app);
}

namespace AppResources {

void init()
{
    static const bool done = (initAppResource(), true);
    Q_UNUSED(done);
}

} // namespace AppResources
