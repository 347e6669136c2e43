"""Quillon from Python: every export of the toolkit's three libraries, typed from the API description.

    import quillon
    quillon.engine.InitOgre()        # libQuillon.so
    quillon.video.OpenAvi("a.avi")   # libQuillon2.so, the video functions alone
    quillon.ode.odeWorldCreate()     # libOdeWrap.so

A library is loaded on the first call of one of its functions.
"""
from typing import TYPE_CHECKING, cast

from quillon.description import DESCRIPTION
from quillon.errors import QuillonError
from quillon.library import Library, is_strict, last_error, set_strict
from quillon.types import EngineHandle, OdeHandle, QuaternionRecord

if TYPE_CHECKING:
    from quillon._api import EngineLibrary, OdeLibrary, VideoLibrary

# Each is a Library, whose functions are found by name when called; the stub's classes declare them.
engine = cast("EngineLibrary", Library(DESCRIPTION.library("Quillon")))
video = cast("VideoLibrary", Library(DESCRIPTION.library("Quillon2")))
ode = cast("OdeLibrary", Library(DESCRIPTION.library("OdeWrap")))

__all__ = ["DESCRIPTION", "EngineHandle", "Library", "OdeHandle", "QuaternionRecord", "QuillonError", "engine",
           "is_strict", "last_error", "ode", "set_strict", "video"]
