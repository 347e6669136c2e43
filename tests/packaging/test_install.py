"""The installed tree used from outside the source tree: a small C host built against it with pkg-config
and with find_package, the installed programs, and the Python package installed with pip into a venv;
each run under a private X server to a rendered screenshot."""
import os
import pathlib
import shutil
import subprocess
import sys

import pytest

from elf_runpaths import empty_search_path_entries, search_paths
from quillon_testing import (SOURCE, Picture, dialog_accepted, is_crate, is_ground, private_display, wait_for,
                             working_folder)

BUILD = pathlib.Path(os.environ["QUILLON_BUILD_DIR"])
# A tree built with sanitizers installs libraries that need the sanitizers' runtime first in any
# program that loads them, so a host built against it is built with the same sanitizers.
SANITIZE = f"-fsanitize={os.environ['QUILLON_SANITIZE']}" if os.environ.get("QUILLON_SANITIZE") else ""
# What every program of the tree runs with (sanitizers/sanitizers.cmake); empty in a plain tree.
SANITIZER_SETTINGS = {name: value for name, value in os.environ.items()
                      if name in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS", "PYTHONMALLOC")}
HOST_PROJECT = """\
cmake_minimum_required(VERSION 3.25)
project(first_program C)
find_package(Quillon REQUIRED)
add_executable(first_program first_program.c)
target_link_libraries(first_program PRIVATE Quillon::Quillon)
"""


def sh(command: str, cwd: pathlib.Path, env: dict | None = None) -> str:
    ran = subprocess.run(["bash", "-c", command], cwd=cwd, env=env, capture_output=True, text=True, timeout=300)
    assert ran.returncode == 0, f"{command}\n{ran.stdout}\n{ran.stderr}"
    return ran.stdout


@pytest.fixture(scope="module")
def prefix(tmp_path_factory):
    installed = tmp_path_factory.mktemp("installed")
    sh(f"cmake --install '{BUILD}' --prefix '{installed}'", installed)
    return installed


def test_the_tree_is_laid_out_as_documented(prefix):
    for name in ["lib/libQuillon.so", "lib/libQuillon2.so", "lib/libOdeWrap.so", "lib/libQuillon.so.1",
                 "lib/libQuillon2.so.1", "lib/libOdeWrap.so.1", "lib/libQuillonRecorder.so.1", "include/quillon/quillon.h",
                 "include/quillon/odewrap.h", "share/quillon/quillon-api.json", "share/quillon/plugins.cfg",
                 "share/quillon/ogre.cfg", "share/quillon/resources.cfg", "share/quillon/media/models/box.mesh",
                 "share/quillon/media/materials/showcase.material", "lib/pkgconfig/quillon.pc",
                 "lib/pkgconfig/quillon-odewrap.pc", "lib/cmake/Quillon/QuillonConfig.cmake", "bin/quillon_demo",
                 "bin/quillon_scene", "bin/pvfmake", "bin/resources.cfg"]:
        assert (prefix / name).is_file(), name
    resources = (prefix / "share/quillon/resources.cfg").read_text()
    assert f"FileSystem={prefix}/share/quillon/media/materials\n" in resources


@pytest.mark.parametrize("tree", ["build", "installed"])
def test_no_library_search_path_names_the_current_folder(tree, prefix):
    # An empty entry makes the loader look in the folder a program is started from, so that a library
    # of the engine's name lying there is loaded in place of the system's.
    root = BUILD if tree == "build" else prefix
    library = root / ("bin" if tree == "build" else "lib") / "libQuillon.so"
    assert search_paths(library), f"{library} has no search path at all"
    assert empty_search_path_entries(root) == {}


def render(program: list[str], folder: pathlib.Path, env: dict | None = None) -> Picture:
    shot = folder / "shot.png"
    with private_display() as display, dialog_accepted():
        env = dict(env if env is not None else os.environ, DISPLAY=display)
        process = subprocess.Popen(program + [str(shot)], cwd=folder, env=env, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, text=True)
        status = wait_for(process, 120)
    assert status == 0, process.stderr.read()
    return Picture(shot)


def assert_crate_on_ground(picture: Picture) -> None:
    area = picture.width * picture.height
    assert picture.count(is_crate) > area // 50, "the crate is hardly in view"
    assert picture.count(is_ground) > area // 5, "the ground is hardly in view"


def host_folder(prefix: pathlib.Path, folder: pathlib.Path) -> pathlib.Path:
    """A folder outside the source tree holding the first program and the installed configuration."""
    working_folder(folder, prefix / "share" / "quillon")
    shutil.copy(SOURCE / "docs" / "examples" / "first_program.c", folder)
    return folder


def test_a_c_host_built_with_pkg_config_renders(prefix, tmp_path):
    folder = host_folder(prefix, tmp_path / "pkg-config")
    env = dict(os.environ, PKG_CONFIG_PATH=str(prefix / "lib" / "pkgconfig"))
    sh(f"cc {SANITIZE} first_program.c $(pkg-config --cflags --libs quillon) "
       "-Wl,-rpath,$(pkg-config --variable=libdir quillon) -o first_program", folder, env)
    assert_crate_on_ground(render([str(folder / "first_program")], folder))


def test_a_c_host_built_with_find_package_renders(prefix, tmp_path):
    folder = host_folder(prefix, tmp_path / "find_package")
    (folder / "CMakeLists.txt").write_text(HOST_PROJECT)
    sh(f"cmake -S . -B build -DCMAKE_PREFIX_PATH='{prefix}' -DCMAKE_C_FLAGS='{SANITIZE}' && cmake --build build",
       folder)
    assert_crate_on_ground(render([str(folder / "build" / "first_program")], folder))


def test_an_installed_program_finds_its_libraries_and_media(prefix, tmp_path):
    env = None
    if SANITIZE:
        # ASan's dlopen runs from its own library, whose search path is not the program's, so the
        # program's own path to lib/ does not apply to the libraries it loads by name.
        env = dict(os.environ, LD_LIBRARY_PATH=str(prefix / "lib"))
    picture = render([str(prefix / "bin" / "quillon_demo"), "--frames", "120", "--screenshot"], tmp_path, env)
    assert picture.count(is_crate) > 0 and picture.count(is_ground) > 0


@pytest.fixture(scope="module")
def venv(tmp_path_factory):
    """A venv with the Python package installed into it by pip."""
    folder = tmp_path_factory.mktemp("python")
    source = folder / "package"
    shutil.copytree(SOURCE / "bindings" / "python", source, ignore=shutil.ignore_patterns("__pycache__", "build",
                                                                                           "*.egg-info"))
    # setuptools and wheel come from Debian's packages, so nothing is fetched.
    sh(f"'{sys.executable}' -m venv --system-site-packages venv && "
       f"venv/bin/pip install --no-index --no-build-isolation '{source}'", folder)
    return folder / "venv"


def test_the_python_package_installs_into_a_venv_and_renders(prefix, venv, tmp_path):
    folder = working_folder(tmp_path / "run", prefix / "share" / "quillon")
    env = {"PATH": os.environ["PATH"], "QUILLON_LIBRARY_PATH": str(prefix / "lib"), **SANITIZER_SETTINGS}
    shutil.copy(SOURCE / "docs" / "examples" / "first_program.py", folder)
    picture = render([str(venv / "bin" / "python"), "first_program.py"], folder, env)
    assert_crate_on_ground(picture)


def test_type_checkers_see_the_installed_packages_types(venv, tmp_path):
    # mypy reads an installed package's types only when it carries py.typed, and the functions' only from
    # the stub: without either, this wrong call is not the one error it reports.
    (tmp_path / "wrong_call.py").write_text("import quillon\n\n"
                                            "quillon.engine.PositionNode(quillon.engine.InitCamera(), 'far', 0, 0)\n")
    ran = subprocess.run([os.environ["QUILLON_PYTHON"], "-m", "mypy", "--strict", "--cache-dir", "cache",
                          "--python-executable", str(venv / "bin" / "python"), "wrong_call.py"],
                         cwd=tmp_path, env={"PATH": os.environ["PATH"]}, capture_output=True, text=True, timeout=120)
    assert ran.stdout.splitlines() == [
        'wrong_call.py:3: error: Argument 2 to "PositionNode" of "EngineLibrary" has incompatible type "str"; '
        'expected "float"  [arg-type]',
        "Found 1 error in 1 file (checked 1 source file)"], ran.stdout + ran.stderr
