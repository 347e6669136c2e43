"""What a library reads behind a pointer parameter, from the extents of the API description: an array
shorter than that is refused before the call, since the library would read past its end."""
from __future__ import annotations

import ctypes
from collections.abc import Callable, Sequence

from quillon.description import ExportDescription, ExtentDescription

# Bytes of one element of each typed array parameter; an untyped one ("const void*") is counted in bytes.
_ELEMENT_BYTES = {"const float*": ctypes.sizeof(ctypes.c_float), "const int32_t*": ctypes.sizeof(ctypes.c_int32)}

# Checks a call's arguments, in the order of the parameters, before they are converted.
ExtentCheck = Callable[[Sequence[object]], None]


def _bytes_held(value: object, element_bytes: int | None) -> int | None:
    """The bytes the argument holds, or None where only the caller knows (a pointer, an address, None)."""
    if isinstance(value, ctypes.Array):
        return ctypes.sizeof(value)
    if element_bytes is None:
        return len(value) if isinstance(value, bytes) else None
    if isinstance(value, Sequence) and not isinstance(value, (str, bytes)):
        return len(value) * element_bytes
    return None


def _bytes_read(extent: ExtentDescription, values: dict[str, object]) -> int | None:
    """The bytes the library reads, or None where a count or stride is no number (ctypes refuses it)."""
    count, stride = (values.get(term) if isinstance(term, str) else term
                     for term in (extent["count"], extent["stride"]))
    if not isinstance(count, int) or not isinstance(stride, int):
        return None
    count //= extent.get("per", 1)
    return (count - 1) * stride + extent["last"] if count > 0 and stride >= 0 else 0


def extent_check(export: ExportDescription, where: str) -> ExtentCheck:
    """The check of every parameter of the export that has an extent; `where` names the export in what it
    refuses ("Function(a, b)")."""
    names = [parameter["name"] for parameter in export["parameters"]]
    checked = [(index, parameter["name"], _ELEMENT_BYTES.get(parameter["type"]), parameter["extent"])
               for index, parameter in enumerate(export["parameters"]) if "extent" in parameter]

    def check(arguments: Sequence[object]) -> None:
        values = dict(zip(names, arguments))
        for index, name, element_bytes, extent in checked:
            held = _bytes_held(arguments[index], element_bytes)
            read = _bytes_read(extent, values)
            if held is None or read is None or held >= read:
                continue
            unit, size = ("numbers", element_bytes) if element_bytes else ("bytes", 1)
            terms = [term for term in (extent["count"], extent["stride"]) if isinstance(term, str)]
            given = " for " + ", ".join(f"{term} {values[term]}" for term in terms) if terms else ""
            raise ValueError(f"{where}: {name} holds {held // size} {unit}, but the library reads "
                             f"{-(-read // size)}{given}")
    return check
