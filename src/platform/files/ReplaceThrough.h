#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace slime {

// What fills a temporary: writes into its descriptor, false and a one-line `error` on failure.
using FillTemporary = std::function<bool(int fd, std::string& error)>;

// Makes `target` anew without following any link: a temporary beside it, made by this call
// under a name nobody can guess ("<target>.<16 hex digits>.partial", O_EXCL, O_NOFOLLOW), gets
// what `fill` writes into its descriptor, is synced and renamed into place (a link at `target`
// is replaced, never written through). On failure the temporary is removed and `error` (one
// line) says why; `target` is as it was.
bool replaceThrough(const std::string& target, const FillTemporary& fill, std::string& error);

// Writes all of `bytes` to `fd`; false with errno set when the file takes no more.
bool writeAllBytes(int fd, std::string_view bytes);

// The name of the file a temporary in `name` was for ("<target>.<16 hex>.partial", or the
// "<target>.partial" of earlier versions); nullopt when `name` is no such temporary.
std::optional<std::string> targetOfTemporary(std::string_view name);

}  // namespace slime
