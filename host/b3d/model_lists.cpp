// The process-wide model lists, made on first use so that no start-up order matters.
#include "host/b3d/model_lists.h"

namespace b3d {

void ModelLists::Clear() {
    *this = ModelLists{};
}

ModelLists& Model() {
    static ModelLists lists;
    return lists;
}

}  // namespace b3d
