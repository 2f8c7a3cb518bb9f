target_sources(hotfix_screens PRIVATE bsod.cpp)
