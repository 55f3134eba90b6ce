# Read by ctest once the test programs have listed their tests. The tests that play whole campaigns start first, so that
# a build folder that has not yet timed them does not end waiting on one of them alone.
foreach(test IN LISTS test-game_TESTS)
    if(test MATCHES "^(Campaign|HostileContent|Playtest)[./]")
        set_tests_properties("${test}" PROPERTIES COST 10)
    endif()
endforeach()
