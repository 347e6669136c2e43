"""The gallery page's checks of the examples: a missing twin, picture or listing, or twins whose titles
differ, stop the page with a message that names the example."""
import pathlib
import shutil
import sys

import pytest

SOURCE = pathlib.Path(__file__).resolve().parents[3]
sys.path.insert(0, str(SOURCE / "tools" / "gallery"))
from gallery import GalleryError, listed_runs, render  # noqa: E402

C_SOURCE = "/* Spinning crate: a crate turns.\n *\n * More. */\nint main(void) { return 0; }\n"
PYTHON_SOURCE = '"""Spinning crate: a crate turns.\n\nMore.\n"""\n'


@pytest.fixture
def tree(tmp_path):
    examples = tmp_path / "examples"
    (examples / "pictures").mkdir(parents=True)
    (examples / "spin.c").write_text(C_SOURCE)
    (examples / "spin.py").write_text(PYTHON_SOURCE)
    shutil.copy(SOURCE / "examples" / "pictures" / "first_window.png", examples / "pictures" / "spin.png")
    return tmp_path


def test_an_example_becomes_a_cell_with_its_picture_title_and_both_sources(tree):
    page = render(tree, ["spin"])
    assert ('<a href="../examples/spin.c"><img src="../examples/pictures/spin.png" width="260" '
            'alt="Spinning crate"></a><br>**Spinning crate**: a crate turns.<br>'
            "[C](../examples/spin.c) · [Python](../examples/spin.py) |  |  |") in page


def test_further_runs_link_their_pictures_and_each_must_have_one(tree):
    runs = listed_runs("spin=60,spin/fast=60 --speed 2,spin/slow=60 --speed 1,other=5")
    assert runs == {"spin": ["fast", "slow"], "other": []}
    for run in ("fast", "slow"):
        shutil.copy(tree / "examples" / "pictures" / "spin.png", tree / "examples" / "pictures" / f"spin-{run}.png")
    page = render(tree, ["spin"], runs)
    assert ("[C](../examples/spin.c) · [Python](../examples/spin.py) · [fast](../examples/pictures/spin-fast.png)"
            " · [slow](../examples/pictures/spin-slow.png) |") in page
    (tree / "examples" / "pictures" / "spin-slow.png").unlink()
    with pytest.raises(GalleryError, match=r"example spin has no examples/pictures/spin-slow\.png"):
        render(tree, ["spin"], runs)


@pytest.mark.parametrize("fault, message", [
    (lambda tree: (tree / "examples" / "spin.py").unlink(), "example spin has no examples/spin.py"),
    (lambda tree: (tree / "examples" / "pictures" / "spin.png").unlink(), "example spin has no examples/pictures/spin.png"),
    (lambda tree: (tree / "examples" / "spin.py").write_text('"""Spinning box: a box turns."""\n'),
     "examples/spin.c and examples/spin.py open with different titles"),
    (lambda tree: (tree / "examples" / "spin.c").write_text("int main(void) { return 0; }\n"),
     "examples/spin.c does not open with a comment"),
    (lambda tree: (tree / "examples" / "other.c").write_text(C_SOURCE), "examples not in examples/CMakeLists.txt: other"),
])
def test_a_faulty_example_stops_the_page_naming_it(tree, fault, message):
    fault(tree)
    with pytest.raises(GalleryError, match=message.replace(".", r"\.")):
        render(tree, ["spin"])
