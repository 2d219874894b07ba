# What the fuzz scripts share (sourced): the targets, the longest input each is given, and the
# sanitizers' settings.
fuzz_targets=(save_file_fuzz picture_fuzz picture_folder_fuzz)
# Save files are 76977 bytes; 80000 lets the fuzzer try longer ones too. Pictures and folder
# listings of a few kilobytes reach every branch of their readers.
declare -A fuzz_max_len=([save_file_fuzz]=80000 [picture_fuzz]=16384 [picture_folder_fuzz]=16384)
# The sanitizers stop at the first report, and no reader may ask for more than a gigabyte at
# once. Freed memory waits in a quarantine of 64 MB, far more than one input allocates, before
# it is used again; the default 256 MB makes every large allocation touch fresh pages and costs
# the save target three quarters of its speed.
fuzz_asan="detect_leaks=1:abort_on_error=1:max_allocation_size_mb=1024:allocator_may_return_null=0:quarantine_size_mb=64"
fuzz_ubsan="print_stacktrace=1:halt_on_error=1:abort_on_error=1"
