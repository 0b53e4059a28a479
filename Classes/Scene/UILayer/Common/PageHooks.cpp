/*
 * Holds the one PageHooks object, made at the first call.
 */
#include "Scene/UILayer/Common/PageHooks.h"

PageHooks& pageHooks() {
    static PageHooks hooks;
    return hooks;
}
