"""The Debian packages cpack makes from this tree: lintian reports no error, the system's packages meet their
dependencies, and installed by dpkg into a fresh root they hold the toolkit split as documented, a C host built
there with `pkg-config quillon`, the Python first program and an installed program render, and purging them
leaves nothing behind. The fresh root keeps the machine's own /usr free of a second libQuillon.so.1 that
other builds could load; where the system's loader would find the libraries, LD_LIBRARY_PATH names the root's.

dpkg installs into a root only when run as root (as on the CI machine); elsewhere the tests are skipped,
which fails the run when CI=true."""
import os
import pathlib
import subprocess
import sys

import pytest

import quillon
from quillon_testing import is_crate, is_ground, working_folder
from test_install import BUILD, SANITIZE, SANITIZER_SETTINGS, SOURCE, assert_crate_on_ground, render, sh

pytestmark = pytest.mark.skipif(os.geteuid() != 0, reason="dpkg installs the packages into a fresh root only "
                                "as root; run the tests as root (the CI machine does)")

MAJOR = quillon.DESCRIPTION.version.split(".")[0]
# Each package's part: files it must hold, and files that belong to another.
PARTS = {
    f"libquillon{MAJOR}": ([f"usr/lib/libQuillon.so.{MAJOR}", f"usr/lib/libQuillon2.so.{MAJOR}",
                            f"usr/lib/libOdeWrap.so.{MAJOR}", f"usr/lib/libQuillonRecorder.so.{MAJOR}",
                            "usr/share/quillon/media/models/box.mesh",
                            "usr/share/quillon/resources.cfg", "usr/share/quillon/quillon-api.json"],
                           ["usr/lib/libQuillon.so", "usr/include/quillon/quillon.h", "usr/bin/quillon_demo"]),
    "libquillon-dev": (["usr/lib/libQuillon.so", "usr/lib/libOdeWrap.so", "usr/include/quillon/quillon.h",
                        "usr/include/quillon/odewrap.h", "usr/lib/pkgconfig/quillon.pc",
                        "usr/lib/cmake/Quillon/QuillonConfig.cmake"], [f"usr/lib/libQuillon.so.{MAJOR}"]),
    "quillon-tools": (["usr/bin/quillon_demo", "usr/bin/quillon_scene", "usr/bin/pvfmake", "usr/bin/pvfplay",
                       "usr/bin/b3ddump", "usr/bin/quillon-replay", "usr/bin/resources.cfg"], [f"usr/lib/libQuillon.so.{MAJOR}"]),
    "python3-quillon": (["usr/lib/python3/dist-packages/quillon/__init__.py",
                         "usr/lib/python3/dist-packages/quillon/quillon-api.json"], []),
}


@pytest.fixture(scope="module")
def packages(tmp_path_factory) -> list[pathlib.Path]:
    folder = tmp_path_factory.mktemp("packages")
    sh(f"cpack -G DEB -B '{folder}'", BUILD)
    return sorted(folder.glob("*.deb"))


def field(package: pathlib.Path, name: str) -> str:
    return subprocess.run(["dpkg-deb", "--field", str(package), name], capture_output=True, text=True,
                          check=True).stdout.strip()


@pytest.fixture(scope="module")
def root(packages, tmp_path_factory) -> pathlib.Path:
    """A fresh root with its own package database, the packages installed into it."""
    root = tmp_path_factory.mktemp("root")
    (root / "var/lib/dpkg/updates").mkdir(parents=True)
    (root / "var/lib/dpkg/info").mkdir()
    (root / "var/lib/dpkg/status").touch()
    (root / "var/lib/dpkg/available").touch()
    # The root has no system packages (their absence is not what is tested here), nor a shell for the
    # maintainer scripts, which therefore run outside it.
    paths = " ".join(f"'{p}'" for p in packages)
    sh(f"dpkg --root='{root}' --force-depends --force-script-chrootless --install {paths}", root)
    return root


def test_the_packages_are_the_four_documented(packages):
    assert sorted(field(p, "Package") for p in packages) == sorted(PARTS)
    versions = {field(p, "Version") for p in packages}
    assert versions == {quillon.DESCRIPTION.version}


def test_lintian_reports_no_error(packages):
    ran = subprocess.run(["lintian", "--tag-display-limit", "0", *map(str, packages)], capture_output=True,
                         text=True, timeout=300)
    errors = [line for line in ran.stdout.splitlines() if line.startswith("E: ")]
    assert errors == [], ran.stdout


def test_the_systems_packages_meet_every_dependency(packages):
    # A dry run of apt on this machine: nothing but the four packages would be installed.
    ran = subprocess.run(["apt-get", "install", "--simulate", "--no-install-recommends", *map(str, packages)],
                         capture_output=True, text=True, timeout=120)
    assert ran.returncode == 0, ran.stdout + ran.stderr
    installed = {line.split()[1] for line in ran.stdout.splitlines() if line.startswith("Inst ")}
    assert installed <= set(PARTS), f"missing dependencies: {sorted(installed - set(PARTS))}"


@pytest.mark.parametrize("package", PARTS)
def test_each_package_holds_its_part(root, package):
    listed = subprocess.run(["dpkg", f"--root={root}", "--listfiles", package], capture_output=True, text=True,
                            check=True).stdout.splitlines()
    held = {path.lstrip("/") for path in listed}
    wanted, elsewhere = PARTS[package]
    assert sorted(set(wanted) - held) == []
    assert sorted(set(elsewhere) & held) == []
    assert f"usr/share/doc/{package}/copyright" in held


def rooted_folder(root: pathlib.Path, folder: pathlib.Path, configuration: pathlib.Path) -> pathlib.Path:
    """`folder` with the configuration of `configuration`, its media paths (/usr/...) moved into the root."""
    rewrite(working_folder(folder, configuration) / "resources.cfg", root)
    return folder


def rewrite(resources: pathlib.Path, root: pathlib.Path) -> None:
    text = resources.read_text()
    assert "=/usr/share/quillon/media/" in text
    resources.write_text(text.replace("=/usr/share/quillon/", f"={root}/usr/share/quillon/"))


def in_root(root: pathlib.Path, **extra: str) -> dict:
    """What a process needs to find the root's libraries where it would find the system's."""
    return {"PATH": os.environ["PATH"], "LD_LIBRARY_PATH": str(root / "usr/lib"), **SANITIZER_SETTINGS, **extra}


def test_a_c_host_built_with_pkg_config_renders(root, tmp_path):
    folder = rooted_folder(root, tmp_path / "c", root / "usr/share/quillon")
    (folder / "first_program.c").write_text((SOURCE / "docs/examples/first_program.c").read_text())
    env = in_root(root, PKG_CONFIG_PATH=str(root / "usr/lib/pkgconfig"))
    assert sh("pkg-config --modversion quillon", folder, env).strip() == quillon.DESCRIPTION.version
    sh(f"cc {SANITIZE} first_program.c $(pkg-config --cflags --libs quillon) -o first_program", folder, env)
    needed = sh("readelf --dynamic first_program", folder)
    assert f"[libQuillon.so.{MAJOR}]" in needed
    assert_crate_on_ground(render([str(folder / "first_program")], folder, in_root(root)))


def test_the_python_first_program_renders(root, tmp_path):
    folder = rooted_folder(root, tmp_path / "python", root / "usr/share/quillon")
    (folder / "first_program.py").write_text((SOURCE / "docs/examples/first_program.py").read_text())
    # The package from the root, the library by its SONAME on the loader's path.
    env = in_root(root, PYTHONPATH=str(root / "usr/lib/python3/dist-packages"))
    assert_crate_on_ground(render([sys.executable, "first_program.py"], folder, env))


def test_an_installed_program_finds_its_libraries_and_media(root, tmp_path):
    rewrite(root / "usr/bin/resources.cfg", root)
    env = in_root(root) if SANITIZE else {"PATH": os.environ["PATH"]}
    picture = render([str(root / "usr/bin/quillon_demo"), "--frames", "120", "--screenshot"], tmp_path, env)
    assert picture.count(is_crate) > 0 and picture.count(is_ground) > 0


def test_purging_the_packages_leaves_nothing_of_theirs_behind(root):
    owned = sh(f"dpkg --root='{root}' --listfiles {' '.join(PARTS)}", root).split()
    sh(f"dpkg --root='{root}' --force-script-chrootless --purge {' '.join(PARTS)}", root)
    left = [path for path in owned if (root / path.lstrip("/")).is_symlink() or (root / path.lstrip("/")).is_file()]
    assert left == []
    # The folders of their own go too, byte code Python wrote into the package's included (the programs'
    # logs in usr/bin, where they run, are the programs' own).
    for folder in ["usr/lib/python3/dist-packages/quillon", "usr/share/quillon", "usr/include/quillon"]:
        assert not (root / folder).exists(), sorted(map(str, (root / folder).rglob("*")))
