/*
 * Keeps the host in an engine handle, so BehaviourProcessor() reads empty once the host is gone.
 */
#include "levelflow/states/behaviour_process.h"

#include "levelflow/states/behaviour_processor.h"

namespace Core::StateSystem {

void VN_StateSystem_BehaviourProcess::SetProcessor(VN_StateSystem_BehaviourProcessor* processor) {
    _processor = engine::Ref<VN_StateSystem_BehaviourProcessor>(processor);
}

}  // namespace Core::StateSystem
