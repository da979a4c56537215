#pragma once

// The style's images of a toolbar's overflow button, read when first drawn: reading the first
// image file makes Qt load every image plugin, which the window's first frame does not need.

namespace teliera::demo {

/// Makes the application's style hand out the overflow buttons' icons of toolbars unread, read
/// from the style when first drawn, as they are when a toolbar runs out of room; every other
/// icon and drawing is the style's own. Done once per application, before the first toolbar.
void DifferisciIconeBarre();

} // namespace teliera::demo
