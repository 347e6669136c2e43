"""Quillon from Python: every export of the toolkit's three libraries, typed from the API description.

    import quillon
    quillon.engine.InitOgre()        # libQuillon.so
    quillon.video.OpenAvi("a.avi")   # libQuillon2.so, the video functions alone
    quillon.ode.odeWorldCreate()     # libOdeWrap.so

A library is loaded on the first call of one of its functions.
"""
from quillon.description import DESCRIPTION
from quillon.errors import QuillonError
from quillon.library import Library, is_strict, last_error, set_strict
from quillon.types import QuaternionRecord

engine = Library(DESCRIPTION.library("Quillon"))
video = Library(DESCRIPTION.library("Quillon2"))
ode = Library(DESCRIPTION.library("OdeWrap"))

__all__ = ["DESCRIPTION", "Library", "QuaternionRecord", "QuillonError", "engine", "is_strict", "last_error",
           "ode", "set_strict", "video"]
