# The crash screen, driven frame by frame.
hotfix_add_test(hotfix_bsod_tests hotfix_screens bsod_test.cpp)
