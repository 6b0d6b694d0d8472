# Three pages of plots through gnuplot's own PostScript writer: a line plot
# with a legend, a bar chart and a surface. ARG1 is the output file.
set terminal postscript portrait enhanced color font "Helvetica,12" size 7.5in,9in
set output ARG1
set title "Monthly output and forecast"
set xlabel "Month"
set ylabel "Units"
set grid
set key top left box
plot [0:12] 40 + 25 * sin(x / 2) with linespoints title "output", \
            45 + 2 * x with lines dashtype 2 title "forecast"
set title "Units by region"
set style data histograms
set style fill solid 0.6 border -1
set boxwidth 0.8
set yrange [0:*]
unset xlabel
$units << EOD
North 42 47
South 35 33
East 51 58
West 28 31
EOD
plot $units using 2:xtic(1) title "2025", '' using 3 title "2026"
set title "Response surface"
set style data lines
set autoscale
set xlabel "x"
set ylabel "y"
set isosamples 30
set hidden3d
splot [-3:3] [-3:3] exp(-(x*x + y*y) / 3) * cos(x * y) title ""
