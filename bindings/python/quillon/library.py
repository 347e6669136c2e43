"""One library of the toolkit as Python functions: each export bound by ctypes with the argument and result
types of the description, its `///` line as its docstring, and the optional strict mode."""
from __future__ import annotations

import ctypes
import inspect
from typing import Any, Protocol, cast

from quillon import extents, locate, types
from quillon.description import ExportDescription, LibraryDescription
from quillon.errors import QuillonError

_strict = False
_last_called: "LibraryFile | None" = None


def set_strict(enabled: bool = True) -> bool:
    """Makes every failing call raise QuillonError with the library's last error; answers the former setting."""
    global _strict
    former, _strict = _strict, bool(enabled)
    return former


def is_strict() -> bool:
    return _strict


def last_error() -> str:
    """The last error of the library called last through this package ("" before any call or failure)."""
    return _last_called.last_error() if _last_called is not None else ""


def version_text(number: int) -> str:
    """A version export's answer (major * 10000 + minor * 100 + patch) as "major.minor.patch"."""
    return f"{number // 10000}.{number // 100 % 100}.{number % 100}"


def check_version(loaded: ctypes.CDLL, version_export: str, described: str) -> None:
    """Refuses a library whose major version is not the description's: its binary interface differs."""
    try:
        answer = getattr(loaded, version_export)
    except AttributeError as error:
        raise QuillonError(f"{loaded._name} does not export {version_export}, so its version is unknown; this "
                           f"package is for version {described}: use the library it came with") from error
    answer.argtypes, answer.restype = [], ctypes.c_int32
    found = version_text(answer())
    if found.split(".")[0] != described.split(".")[0]:
        raise QuillonError(f"{loaded._name} is version {found}, but this package is for version {described}; "
                           f"a library of another major version has another binary interface: use the "
                           f"package of version {found} or a library of version {described.split('.')[0]}.x")


class BoundExport(Protocol):
    """An export as the package calls it: Python values in and out, with its C function beside it."""

    __signature__: inspect.Signature
    decorated_name: str
    raw: ctypes._NamedFuncPointer

    # What the C types of a library that no stub describes take and give is known only at run time.
    def __call__(self, *arguments: Any, **named: Any) -> Any: ...


class LibraryFile:
    """One library file: its description, loaded on the first call of one of its exports, and its last
    error. Library adds the exports as attributes found by name; the stub's classes for the package's three
    libraries derive from this class instead, so that a type checker refuses a name the library lacks."""

    def __init__(self, description: LibraryDescription, version: str):
        self.description = description
        self.version = version
        self.file = description["file"]
        self._exports = {export["name"]: export for export in description["exports"]}
        self._loaded: ctypes.CDLL | None = None
        self._functions: dict[str, BoundExport] = {}

    def __repr__(self) -> str:
        return f"<quillon.Library {self.file}: {len(self._exports)} functions>"

    @property
    def loaded(self) -> ctypes.CDLL:
        if self._loaded is None:
            loaded = locate.load_library(self.file)
            check_version(loaded, self.description["versionExport"], self.version)
            self._loaded = loaded
        return self._loaded

    def has(self, name: str) -> bool:
        return name in self._exports

    def last_error(self) -> str:
        """The text of the library's most recent failure; "" after ClearError or before any."""
        text: bytes | None = self._raw("LastError")()
        return text.decode(types.TEXT_ENCODING) if text else ""

    def bound(self, name: str) -> BoundExport:
        """The export of that name, bound on first use."""
        if name not in self._functions:
            self._functions[name] = self._bind(self._exports[name])
        return self._functions[name]

    def _raw(self, name: str) -> ctypes._NamedFuncPointer:
        if not self.has(name):
            raise QuillonError(f"{self.file} has no {name}: this build of the library keeps no last error")
        return self.bound(name).raw

    def _bind(self, export: ExportDescription) -> BoundExport:
        name = export["name"]
        try:
            function = getattr(self.loaded, name)
        except AttributeError as error:
            raise QuillonError(f"{self.loaded._name} does not export {name}, which the description lists: "
                               "the package and the library come from different builds") from error
        signature = inspect.Signature([inspect.Parameter(p["name"], inspect.Parameter.POSITIONAL_OR_KEYWORD)
                                       for p in export["parameters"]])
        where = f"{name}{signature}"
        argument_types = [types.argument(p["type"], f"{where}: {p['name']}") for p in export["parameters"]]
        function.argtypes = [ctype for ctype, _ in argument_types]
        convert_arguments = [convert for _, convert in argument_types]
        check_extents = extents.extent_check(export, where)
        function.restype, convert_result = types.result(export["result"])
        library = self
        count = len(convert_arguments)

        def call(*arguments: Any, **named: Any) -> Any:
            global _last_called
            if named or len(arguments) != count:
                try:
                    arguments = signature.bind(*arguments, **named).args
                except TypeError as error:
                    raise TypeError(f"{where}: {error}") from None
            check_extents(arguments)
            values = [convert(value) for convert, value in zip(convert_arguments, arguments)]
            if _strict:
                library._raw("ClearError")()
            try:
                answer = function(*values)
            except ctypes.ArgumentError as error:
                raise TypeError(f"{where}: {error}") from None
            _last_called = library
            if _strict:
                failure = library.last_error()
                if failure:
                    raise QuillonError(failure)
            return convert_result(answer)

        call.__name__ = call.__qualname__ = name
        call.__doc__ = export["doc"]
        # A function keeps attributes of any name, which no type declares: the protocol names them.
        bound = cast(BoundExport, call)
        bound.__signature__ = signature
        bound.decorated_name = export["decoratedName"]
        bound.raw = function
        return bound


class Library(LibraryFile):
    """The exports of one library file as attributes, loaded on the first call."""

    def __dir__(self) -> list[str]:
        return sorted(set(super().__dir__()) | set(self._exports))

    def __getattr__(self, name: str) -> BoundExport:
        if name.startswith("_") or name not in self.__dict__.get("_exports", {}):
            raise AttributeError(f"{self.__dict__.get('file', 'the library')} exports no {name}")
        return self.bound(name)
