"""Quillon from Python: every export of the toolkit's three libraries, typed from the API description.

    import quillon
    quillon.engine.InitOgre()        # libQuillon.so.1
    quillon.video.OpenAvi("a.avi")   # libQuillon2.so.1, the video functions alone
    quillon.ode.odeWorldCreate()     # libOdeWrap.so.1

A library is loaded on the first call of one of its functions; one of another major version than the
package's description is refused with QuillonError.
"""
from quillon.description import DESCRIPTION
from quillon.errors import QuillonError
from quillon.library import Library, is_strict, last_error, set_strict
from quillon.types import QuaternionRecord

__version__ = DESCRIPTION.version

engine = Library(DESCRIPTION.library("Quillon"), DESCRIPTION.version)
video = Library(DESCRIPTION.library("Quillon2"), DESCRIPTION.version)
ode = Library(DESCRIPTION.library("OdeWrap"), DESCRIPTION.version)

__all__ = ["__version__", "DESCRIPTION", "Library", "QuaternionRecord", "QuillonError", "engine", "is_strict", "last_error",
           "ode", "set_strict", "video"]
