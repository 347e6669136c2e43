"""A host of the ODE wrapper alone: a world with a falling body, and a triangle mesh built from arrays (two
triangles over four vertices), its bounds read back. A small recording with arrays in it, to damage.

    python3 trimesh_host.py
"""
import quillon

ode = quillon.ode

world = ode.odeWorldCreate()
ode.odeWorldSetGravity(world, 0, -9.81, 0)
body = ode.odeBodyCreate(world)
ode.odeBodySetPosition(body, 0, 5, 0)
data = ode.odeGeomTriMeshDataCreate()
# Four floats a vertex, as the packed layout wants.
ode.odeGeomTriMeshDataBuildSimple(data, [0, 0, 0, 0, 4, 0, 0, 0, 0, 2, -3, 0, 4, 2, -3, 0], 4, [0, 1, 2, 1, 3, 2], 6)
mesh = ode.odeCreateTriMesh(0, data)
ode.odeGeomGetAABBMax(mesh)
print("bounds reach", ode.odeVectorX(), ode.odeVectorY(), ode.odeVectorZ())
for _ in range(5):
    ode.odeWorldStep(world, 0.02)
print("body at", ode.odeBodyGetPositionY(body))
ode.odeWorldDestroy(world)
