/*
 * Reads the browser's safe-area insets by giving a hidden element padding made of the CSS env()
 * values and parsing its computed style, since scripts cannot read those values directly.
 */
#include "platform/backends/web/web_safe_area.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

namespace engine::web {

namespace {

// Side 0..3: left, right, top, bottom. The probe stays on the page, out of sight.
EM_JS(double, morvane_safe_inset, (int side), {
    var probe = document.getElementById('morvane-safe-area');
    if (!probe) {
        // Made on the first call and found by its id afterwards, so repeated reads add no further
        // elements.
        probe = document.createElement('div');
        probe.id = 'morvane-safe-area';
        probe.style.cssText = 'position:fixed;left:0;top:0;width:0;height:0;visibility:hidden;' +
                              'pointer-events:none;padding:env(safe-area-inset-top) ' +
                              'env(safe-area-inset-right) env(safe-area-inset-bottom) ' +
                              'env(safe-area-inset-left)';
        document.body.appendChild(probe);
    }
    var style = getComputedStyle(probe);
    var value =
        [ style.paddingLeft, style.paddingRight, style.paddingTop, style.paddingBottom ][side];
    return parseFloat(value) || 0;
});

}  // namespace

// The side numbers must follow the field order of SafeInsets: left, right, top, bottom.
SafeInsets ReadSafeInsets() {
    return {morvane_safe_inset(0), morvane_safe_inset(1), morvane_safe_inset(2),
            morvane_safe_inset(3)};
}

}  // namespace engine::web
