"""The one error the package raises for what the libraries report or cannot do."""


class QuillonError(RuntimeError):
    """A library reported a failure, or could not be found or bound; the message says which and why."""
