// The page's and node's own numbers behind the float-text shims of the web build: JavaScript
// prints a double's shortest text that reads back and reads text correctly rounded, where
// emscripten's printf and strtod work in long double emulated in software, many times slower.
#include <emscripten.h>

// The shortest significand's digits of `magnitude` (> 0, finite) into `digits` (24 bytes),
// and its decimal exponent; `single`: the fewest that read back as the same float.
EM_JS(int, slime_compat_shortest, (double magnitude, int single, char* digits), {
    var text = magnitude.toExponential();
    if (single) {
        // More places never stop reading back, so the fewest are found by halving.
        var fewest = 0;
        var most = 8;
        while (fewest < most) {
            var middle = (fewest + most) >> 1;
            if (Math.fround(Number(magnitude.toExponential(middle))) == magnitude) {
                most = middle;
            } else {
                fewest = middle + 1;
            }
        }
        text = magnitude.toExponential(fewest);
    }
    var e = text.indexOf('e');
    stringToUTF8(text.substring(0, e).replace('.', ''), digits, 24);
    return parseInt(text.substring(e + 1), 10);
});

// The double nearest to the decimal `text` of `size` bytes: [-]digits[.digits][e[+-]digits].
EM_JS(double, slime_compat_read, (const char* text, int size), {
    return Number(UTF8ToString(text, size));
});
