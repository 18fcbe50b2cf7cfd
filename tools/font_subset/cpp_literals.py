"""The string and character literals of a C++ source file, as the text they stand for."""

import re

_SIMPLE_ESCAPES = {
    "n": "\n", "t": "\t", "r": "\r", "a": "\a", "b": "\b", "f": "\f", "v": "\v",
    "\\": "\\", "'": "'", '"': '"', "?": "?", "0": "\0",
}
_PREFIXES = {"u8", "u", "U", "L"}
_IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z_0-9]*")
# A pp-number: digit separators (1'000) and exponents (1e+5) are part of it, not literals.
_NUMBER = re.compile(r"\.?[0-9](?:[eEpP][+-]|'[0-9A-Za-z_]|[0-9A-Za-z_.])*")
_RAW_OPENING = re.compile(r'([^()\\\s"]{0,16})\(')


class LiteralError(ValueError):
    pass


def _escaped(body, at, out):
    """Reads the escape at body[at] (just after the backslash) into `out`, a bytearray of
    UTF-8; returns where the escape ends."""
    c = body[at]
    if c == "x":
        digits = re.match(r"[0-9A-Fa-f]+", body[at + 1:])
        if not digits:
            raise LiteralError("\\x without hex digits")
        out.append(int(digits.group(), 16) & 0xFF)
        return at + 1 + len(digits.group())
    if c in "uU":
        width = 4 if c == "u" else 8
        digits = body[at + 1:at + 1 + width]
        if not re.fullmatch(r"[0-9A-Fa-f]{%d}" % width, digits):
            raise LiteralError("\\%s needs %d hex digits" % (c, width))
        out += chr(int(digits, 16)).encode("utf-8", "surrogatepass")
        return at + 1 + width
    octal = re.match(r"[0-7]{1,3}", body[at:])
    if octal:
        out.append(int(octal.group(), 8) & 0xFF)
        return at + len(octal.group())
    if c in _SIMPLE_ESCAPES:
        out += _SIMPLE_ESCAPES[c].encode()
        return at + 1
    raise LiteralError("unknown escape \\" + c)


def _decoded(body):
    out = bytearray()
    at = 0
    while at < len(body):
        if body[at] == "\\":
            at = _escaped(body, at + 1, out)
        else:
            out += body[at].encode("utf-8")
            at += 1
    # Escaped bytes that are no UTF-8 (binary markers, terminal codes) are never shown.
    return out.decode("utf-8", "ignore")


def _quoted_end(text, at, quote):
    """Where the literal that opens with text[at] == quote ends (just past its closing quote)."""
    at += 1
    while at < len(text):
        c = text[at]
        if c == "\\":
            at += 2
            continue
        if c == quote:
            return at + 1
        if c == "\n":
            break
        at += 1
    raise LiteralError("unterminated literal")


def literals(text):
    """Every string and character literal of the C++ source `text`, decoded; comments and
    numbers skipped. Raises LiteralError (with the line) on a literal it cannot read."""
    found = []
    at = 0
    while at < len(text):
        c = text[at]
        try:
            if text.startswith("//", at):
                end = text.find("\n", at)
                at = len(text) if end < 0 else end
            elif text.startswith("/*", at):
                end = text.find("*/", at + 2)
                if end < 0:
                    raise LiteralError("unterminated comment")
                at = end + 2
            elif c.isdigit() or (c == "." and text[at + 1:at + 2].isdigit()):
                at += len(_NUMBER.match(text, at).group())
            elif c.isalpha() or c == "_":
                word = _IDENTIFIER.match(text, at).group()
                after = at + len(word)
                quote = text[after:after + 1]
                if word.endswith("R") and word[:-1] in _PREFIXES | {""} and quote == '"':
                    opening = _RAW_OPENING.match(text, after + 1)
                    if not opening:
                        raise LiteralError("bad raw string delimiter")
                    start = opening.end()
                    end = text.find(")" + opening.group(1) + '"', start)
                    if end < 0:
                        raise LiteralError("unterminated raw string")
                    found.append(text[start:end])
                    at = end + len(opening.group(1)) + 2
                elif word in _PREFIXES and quote in ("'", '"'):
                    end = _quoted_end(text, after, quote)
                    found.append(_decoded(text[after + 1:end - 1]))
                    at = end
                else:
                    at = after
            elif c in ("'", '"'):
                end = _quoted_end(text, at, c)
                found.append(_decoded(text[at + 1:end - 1]))
                at = end
            else:
                at += 1
        except LiteralError as error:
            raise LiteralError("line %d: %s" % (text.count("\n", 0, at) + 1, error)) from None
    return found
