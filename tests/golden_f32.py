# tests/golden_f32.py - what the derivation scripts of the end-to-end cases share: 32-bit
# arithmetic (each result rounded to the nearest float with struct) and the editing rules of the
# report fields (E, F, I and list-directed records), done on exact decimals. It shares no code
# with the programs.
import math
import struct
from decimal import Decimal, ROUND_HALF_UP, getcontext

getcontext().prec = 80


def f(x):
    """The float nearest to x (x a result computed exactly or in double from floats)."""
    return struct.unpack('f', struct.pack('f', x))[0]


def add(a, b): return f(a + b)
def sub(a, b): return f(a - b)
def mul(a, b): return f(a * b)
def div(a, b): return f(a / b)
def sqrt(a): return f(math.sqrt(a))


def digits(v, s):
    """(negative, digit string of s digits, x) with |v| = 0.d1d2.. x 10^x, rounded half up to
    17 digits, then to s digits but never beyond 7; positions beyond the kept digits are 0."""
    if v == 0:
        return False, '0' * s, 0
    d = abs(Decimal(v))
    x = d.adjusted() + 1
    def round_to(n, digits_, x_):
        q = (digits_ * Decimal(10) ** (n - x_)).quantize(Decimal(1), rounding=ROUND_HALF_UP)
        if len(str(q)) > n:
            x_ += 1
            q = (digits_ * Decimal(10) ** (n - x_)).quantize(Decimal(1), rounding=ROUND_HALF_UP)
        return Decimal(q) / Decimal(10) ** (n - x_), x_
    d17, x = round_to(17, d, x)
    keep = min(s, 7)
    dk, x = round_to(keep, d17, x)
    text = str(int(dk * Decimal(10) ** (keep - x))).rjust(keep, '0')
    text = (text + '0' * s)[:s]
    if set(text) == {'0'}:
        return False, text, x
    return v < 0, text, x


def E(v, w, d, k=0):
    s = d + 1 if k > 0 else d + k
    neg, t, x = digits(v, s)
    exp = 0 if v == 0 else x - k
    body = ('-' if neg else '')
    if k > 0:
        body += t[:k] + '.' + t[k:]
    else:
        body += '.' + '0' * (-k) + t
    body += 'E' + ('-' if exp < 0 else '+') + str(abs(exp)).rjust(2, '0')
    return body.rjust(w) if len(body) <= w else '*' * w


def F(v, w, d):
    """Fw.d: s = x + d significant digits (never beyond 7), then d digits after the point."""
    mag = Decimal(0)
    if v != 0:
        x = abs(Decimal(v)).adjusted() + 1
        keep = min(7, x + d)
        if keep >= 1:
            _, t, x2 = digits(v, keep)
            mag = Decimal(int(t)) * Decimal(10) ** (x2 - keep)
        elif keep == 0:  # rounding at the digit before the first: 0 or one unit of 10^x
            mag = Decimal(10) ** x if abs(Decimal(v)) * Decimal(10) ** (-x) >= Decimal('0.5') else Decimal(0)
    q = mag.quantize(Decimal(10) ** -d)
    intpart, frac = str(q).split('.') if d > 0 else (str(q), '')
    body = ('' if intpart == '0' else intpart) + '.' + frac
    if v < 0 and mag != 0:
        body = '-' + body
    return body.rjust(w) if len(body) <= w else '*' * w


def I(n, w):
    body = str(n)
    return body.rjust(w) if len(body) <= w else '*' * w


def listed(*items):
    """A list-directed record: a leading blank, texts as they stand, integers in 11 columns
    with one separating blank after another integer."""
    out, last_int = ' ', False
    for item in items:
        if isinstance(item, int):
            out += (' ' if last_int else '') + I(item, 11)
            last_int = True
        else:
            out += item
            last_int = False
    return out


def disk(records):
    """The bytes of a disk file: every record followed by CR LF."""
    return ''.join(r + '\r\n' for r in records).encode()
